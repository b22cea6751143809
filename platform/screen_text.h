// The screen's text as a person reads it rather than sees it: in Unicode, with the frames, shades
// and blocks of the boxes left out (a screen reader would say each one's name), the letter-spaced
// headings ("В Ы Б О Р   Р О Д А") written as words, and runs of blanks made one. For the front
// ends that hand the screen's text to assistive technology, and for the descriptions of what is
// on it (screen_description.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/adapter.h"

namespace platform {

// A CP866 text of the screen as UTF-8, read so, without blanks at either end.
std::string readable_text(std::string_view cp866);

// A label of the screen read so, without the "=" (and blanks) it ends with before its value:
// "Constant component =" is "Constant component".
std::string readable_label(std::string_view cp866);

// The rows of page 0 that hold text a person sees, each read so: on the graphics screen only
// the cells shown over it (a window opened over the graph).
std::vector<std::string> readable_rows(const Adapter& adapter);

}  // namespace platform
