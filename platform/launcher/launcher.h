// The command line of both programs and the run of a program on the chosen front end.
//
//   --frontend=terminal|headless|window  (terminal by default when stdin and stdout are a terminal)
//   --keys=SCRIPT --dump=FILE --png=FILE --png-cell-width=8|9 (headless)
//   --no-animation --graphics=sixel|kitty|braille (terminal)
//   --lang=ru|en (the locale decides without it)
//   --aspect=4:3|square (window)
//   --help --version
//   and a program's batch mode: --spectrum=FILE or --circuit=FILE, --format=csv|json, --graph=FILE;
//   --load=FILE starts on a screen with the data of the batch mode's file entered and accepted;
//   --sound=FILE.wav writes the sound of a batch run's results, or what a headless run would play
//
// The front ends, the options each owns and how each is made stand in one registry
// (frontend_registry.h).
#pragma once

#include <optional>
#include <string>

#include "platform/frontend_choices.h"
#include "platform/language.h"
#include "platform/program.h"

namespace platform {

// The front ends of a native run; their names for --frontend= stand in the registry.
enum class FrontendKind { kTerminal, kHeadless, kWindow };

struct LaunchOptions {
  std::optional<FrontendKind> frontend;  // the registry's first when not given
  std::string keys;                      // key script (headless)
  bool keys_given = false;
  std::string dump;  // JSON dump file (headless)
  std::string png;   // PNG file (headless)
  // Text cells of the PNG: 8 pixels wide, or 9 as the VGA shows them (headless).
  int png_cell_width = 8;
  bool no_animation = false;
  std::optional<GraphicsProtocol> graphics;  // forced picture protocol of the terminal
  Language language = Language::kRussian;
  std::optional<Aspect> aspect;  // of the window, 4:3 when not given
  std::string sound;             // WAV file of what the program would play (headless)
};

// Parses the command line, runs the program and returns the process's exit status.
int launch(int argc, char** argv, const ProgramInfo& info, const LocalizedProgramBody& body);

}  // namespace platform
