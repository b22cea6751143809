// The text a front end leaves behind when the program has ended through its exit routine: what
// the program left on its text page (the credit line), as UTF-8 lines without the blanks at the
// ends of the rows and below the last text, as it stayed on the PC's screen.
#pragma once

#include <string>

#include "platform/adapter.h"

namespace platform {

std::string end_text(const Adapter& adapter);

}  // namespace platform
