// Screenshots of the window (Ctrl+F5): the picture as shown, without the window's scaling, as a
// PNG named after the program and the local time, e.g. signal_synthesis-20261222-140502.png. A
// second picture within the same second gets -2, -3, ... after the time; none is overwritten.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace platform {

// The file name of the `number`th picture (1 for the first) taken at local time `time`.
std::string screenshot_name(std::string_view program, const std::tm& time, int number);

// Writes `image` into `directory` under the first free name for `now`, whole or not at all;
// returns its path. Throws std::runtime_error when it cannot.
std::string save_screenshot(const std::string& directory, std::string_view program,
                            const Image& image, std::time_t now);

}  // namespace platform
