#include "platform/terminal/terminal_frontend.h"

#include <stdexcept>

namespace platform {

// Placeholder until the terminal front end lands.
std::unique_ptr<Frontend> make_terminal_frontend(const LaunchOptions&) {
  throw std::runtime_error("the terminal front end is not built yet; use --frontend=headless");
}

}  // namespace platform
