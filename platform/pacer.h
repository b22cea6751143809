// The pace of the PC's drawing: its video routines drew one cell per horizontal retrace of the
// display (31.469 kHz), which is what made the growth of a window visible. A front end that shows
// animations asks the pacer when each step would have been finished on the PC. The deadline is
// fixed from the start of the animation and only ever advanced by the steps' cells, so the time
// the front end takes to draw a frame and the lateness of its timer are made up in the following
// steps instead of adding up.
#pragma once

#include <chrono>
#include <optional>

#include "platform/clock.h"

namespace platform {

class Pacer {
 public:
  // One cell per horizontal retrace: 1 / 31469 Hz.
  static constexpr auto kCellTime = std::chrono::nanoseconds(31'778);
  // A step that comes this long after its deadline starts a new animation (the program computed
  // in between) instead of being rushed to catch up.
  static constexpr auto kLongestLag = std::chrono::milliseconds(100);

  // The program drew `cells` cells as the next step of an animation at `now`: when the PC would
  // have finished drawing it.
  Clock::time_point step(int cells, Clock::time_point now) {
    if (!deadline_ || now - *deadline_ > kLongestLag) deadline_ = now;
    *deadline_ += kCellTime * (cells > 0 ? cells : 0);
    return *deadline_;
  }
  // The animation is over (the program waits for a key), or keys are waiting, so that the student
  // is ahead of it and it catches up at once: the next step starts a new one.
  void restart() { deadline_.reset(); }

 private:
  std::optional<Clock::time_point> deadline_;
};

}  // namespace platform
