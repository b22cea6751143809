// The clock every front end waits by, and a deadline for a wait.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

using Clock = std::chrono::steady_clock;
using Deadline = std::optional<Clock::time_point>;  // nullopt: wait as long as it takes

}  // namespace platform
