// The terminal front end: the emulated PC in any modern terminal, through ncursesw.
#pragma once

#include <memory>

#include "platform/frontend.h"
#include "platform/launcher.h"

namespace platform {

// Takes over the terminal. Throws std::runtime_error with a message for the user when it cannot
// (for example without a UTF-8 locale); the launcher prints it and exits with status 1.
std::unique_ptr<Frontend> make_terminal_frontend(const LaunchOptions& options);

}  // namespace platform
