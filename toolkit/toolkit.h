// The screen toolkit of a program: the video-memory routines, the console services, the window
// stack and the menu, all owned by one object so that a program (and a test) can run many times in
// one process.
#pragma once

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "toolkit/console.h"
#include "toolkit/format_number.h"
#include "toolkit/menu.h"
#include "toolkit/video.h"
#include "toolkit/window_stack.h"

namespace toolkit {

struct Toolkit {
  Toolkit(platform::Adapter& adapter, platform::Frontend& frontend)
      : video(adapter),
        console(adapter, frontend),
        windows(video, console),
        menu(video, console, windows) {}

  Video video;
  Console console;
  WindowStack windows;
  Menu menu;
};

}  // namespace toolkit
