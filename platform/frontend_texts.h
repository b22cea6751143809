// What the front ends tell a person outside the emulated screen, in the language of the run
// (UTF-8, for the terminal, the window system and the console).
#pragma once

#include <string_view>

#include "platform/language.h"

namespace platform {

struct FrontendTexts {
  // Followed by the terminal's present size, "columns × rows".
  std::string_view terminal_too_small;
  // The window's: where no window can open, the line names the reason between the two parts.
  std::string_view window_nowhere;
  std::string_view window_use_terminal;
  std::string_view no_video_driver;
  std::string_view no_display;
  std::string_view display;  // the display's name follows, then `silent`
  std::string_view silent;
  // After Ctrl+F5, in the title bar: followed by the picture's path or the reason it failed.
  std::string_view screenshot_saved;
  std::string_view screenshot_failed;
  // --help: "{name}" stands for the program's name, "{summary}" for its one line.
  std::string_view help;
};

const FrontendTexts& frontend_texts(Language language);

}  // namespace platform
