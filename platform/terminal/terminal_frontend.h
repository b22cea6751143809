// The terminal front end: the emulated PC in any modern terminal, through ncursesw.
#pragma once

#include <memory>
#include <optional>

#include "platform/frontend.h"
#include "platform/frontend_choices.h"
#include "platform/language.h"

namespace platform {

struct TerminalOptions {
  bool no_animation = false;                 // draw every window at once
  std::optional<GraphicsProtocol> graphics;  // forced for the graph, or none to ask the terminal
  Language language = Language::kRussian;
};

// Takes over the terminal. Throws std::runtime_error with a message for the user when it cannot
// (for example without a UTF-8 locale); the launcher prints it and exits with status 1.
std::unique_ptr<Frontend> make_terminal_frontend(const TerminalOptions& options);

}  // namespace platform
