// A notice of the window drawn over its picture where the title bar cannot be seen (in full
// screen): one line in the adapter's own font, bright white on blue, as a picture of its own that
// the window lays over the screen's picture for a while; the emulated screen stays as it is.
#pragma once

#include <string_view>

#include "platform/picture.h"

namespace platform {

// The line `utf8` as a strip of 8 x 16 cells with a cell's margin on either side and four pixels
// above and below, at most `max_columns` cells wide (its end kept: a long path ends in the name).
// Characters the font lacks are shown as '?'.
Image notice_strip(std::string_view utf8, int max_columns);

}  // namespace platform
