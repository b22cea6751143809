// The command line of both programs and the run of a program on the chosen front end.
//
//   --frontend=terminal|headless|window  (terminal by default when stdin and stdout are a terminal)
//   --keys=SCRIPT --dump=FILE --png=FILE --png-cell-width=8|9 (headless)
//   --no-animation --graphics=sixel|kitty|braille (terminal)
//   --help --version
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adapter.h"
#include "platform/frontend.h"

namespace platform {

struct ProgramInfo {
  std::string_view name;     // "signal_synthesis"
  std::string_view summary;  // one line for --help
};

struct LaunchOptions {
  std::string frontend;  // "terminal", "headless" or "window"
  std::string keys;      // key script (headless)
  std::string dump;      // JSON dump file (headless)
  std::string png;       // PNG file (headless)
  // Text cells of the PNG: 8 pixels wide, or 9 as the VGA shows them (headless).
  int png_cell_width = 8;
  bool no_animation = false;
  std::string graphics;  // forced graphics protocol of the terminal, or empty
};

// Runs the program until it ends (ProgramEnded) or the scripted keys run out (KeysExhausted).
using ProgramBody = std::function<void(Adapter& adapter, Frontend& frontend)>;

// How a run ended: through the exit routine (`ended`), or with an error escaping the program.
struct RunResult {
  bool ended = false;
  std::string error;  // empty unless a std::exception escaped
};

// Runs the body until the program ends or the scripted keys run out, then closes the front end.
RunResult run_program(const ProgramBody& body, Adapter& adapter, Frontend& frontend);

// Parses the command line, runs the program and returns the process's exit status.
int launch(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body);

}  // namespace platform
