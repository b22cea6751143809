// Whether the picture of the screen changes with the blink: in text mode when the cursor is shown
// on the page or a character of the page has the blink bit; in graphics mode when a cell drawn over
// the graphics screen (one that changed since the mode was entered) has it. A front end that has
// nothing blinking to show need not wake up for the blink.
#pragma once

#include "platform/adapter.h"

namespace platform {

bool screen_blinks(const Adapter& adapter);

}  // namespace platform
