// What the front ends tell a person outside the emulated screen, in the language of the run
// (UTF-8, for the terminal, the window system and the console).
#pragma once

#include <string_view>

#include "platform/language.h"

namespace platform {

struct FrontendTexts {
  // Followed by the terminal's present size, "columns × rows".
  std::string_view terminal_too_small;
};

const FrontendTexts& frontend_texts(Language language);

}  // namespace platform
