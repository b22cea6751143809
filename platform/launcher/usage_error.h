// A command line that cannot be run; the message is one line for the user, in the run's language.
#pragma once

#include <string>

namespace platform {

struct UsageError {
  std::string message;
};

}  // namespace platform
