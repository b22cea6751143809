// The desktop window front end: the emulated PC as the VGA showed it, through SDL2.
//
// Text mode is the 720 x 400 picture of 9-pixel cells with the VGA's blink and blinking underline
// cursor; graphics mode the 640 x 480 screen with the text cells drawn over it; both fill a 4:3
// area of the window, or are shown with square pixels at whole multiples (see window_layout.h).
// The window first opens as large as the screen allows. Alt+Enter toggles full screen; Ctrl+F5
// saves the picture as shown into the screenshot directory and says in the title bar for two
// seconds where, or why it could not; closing the window ends the program as its exit routine
// does (next_key throws ProgramEnded).
#pragma once

#include <memory>
#include <string>

#include "platform/frontend.h"
#include "platform/language.h"
#include "platform/picture.h"
#include "platform/window/window_layout.h"

namespace platform {

struct WindowOptions {
  std::string program = "program";  // names the screenshots, and the window without a title
  std::string title{};              // the window's title, UTF-8
  Image icon{};                     // the window's icon, none when empty
  Aspect aspect = Aspect::kFourThree;
  bool animate = true;  // show the growth of windows step by step
  std::string screenshot_directory = ".";
  Language language = Language::kRussian;  // of what the window itself says
};

// Opens the window. Throws std::runtime_error with a message for the user when it cannot (no
// display, for example); the launcher prints it and exits with status 1.
std::unique_ptr<Frontend> make_window_frontend(const WindowOptions& options);

}  // namespace platform
