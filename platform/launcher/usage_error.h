// A command line that cannot be run; the message is one line for the user, in the run's language.
#pragma once

#include <string>

#include "platform/person_error.h"

namespace platform {

struct UsageError : PersonError {
  explicit UsageError(const std::string& message) : PersonError(Kind::kUsage, message) {}
};

}  // namespace platform
