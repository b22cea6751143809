// The pace of the PC's drawing: its video routines drew one cell per horizontal retrace of the
// display (31.469 kHz), which is what made the growth of a window visible. A front end that shows
// animations asks the pacer when each step would have been finished on the PC. The deadline is
// fixed from the start of the animation and only ever advanced by the steps' cells, so the time
// the front end takes to draw a frame and the lateness of its timer are made up in the following
// steps instead of adding up. A front end that tells the pacer how long it takes to show a frame,
// and how late its timer wakes it, is asked to go on that much earlier, so that what comes next is
// on the screen at the PC's time.
#pragma once

#include <algorithm>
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
  // A frame or a wake-up later than this is taken as a hitch, not as what they usually cost.
  static constexpr auto kLongestDelay = std::chrono::milliseconds(50);
  // A wait shorter than this is left to the next step of the animation.
  static constexpr auto kShortestWait = std::chrono::milliseconds(1);

  // The program drew `cells` cells as the next step of an animation at `now`: until when the
  // front end waits before the program goes on, so that the step ends when the PC would have
  // finished drawing it.
  Clock::time_point step(int cells, Clock::time_point now) {
    if (!deadline_ || now - *deadline_ > kLongestLag) deadline_ = now;
    *deadline_ += kCellTime * (cells > 0 ? cells : 0);
    return *deadline_ - frame_cost_ - wake_lateness_;
  }
  // Showing the last frame took `cost`.
  void frame_shown(Clock::duration cost) { frame_cost_ = bounded(cost); }
  // A wait for the time `step` gave ended `lateness` after it; the lateness of the last few
  // counts.
  void woke_late(Clock::duration lateness) {
    wake_lateness_ = (3 * wake_lateness_ + bounded(lateness)) / 4;
  }
  // The animation is over (the program waits for a key), or keys are waiting, so that the student
  // is ahead of it and it catches up at once: the next step starts a new one.
  void restart() { deadline_.reset(); }

  // One step of `cells` cells as every front end paces it: when keys wait, the student is ahead
  // and the animation catches up at once; otherwise the step is shown as it is drawn, and the
  // program goes on when the PC would have finished drawing it, less what showing the next frame
  // costs. `keys_waiting()` takes in what has arrived and says whether keys wait;
  // `show_frame(start)` shows the step and says whether it showed a frame (a front end may skip
  // one that comes sooner than its display's next); `wait_until(until)` waits until then or for
  // what comes first and says whether keys came.
  template <class KeysWaiting, class ShowFrame, class WaitUntil>
  void pace_step(int cells, KeysWaiting keys_waiting, ShowFrame show_frame, WaitUntil wait_until) {
    if (keys_waiting()) {
      restart();
      return;
    }
    const Clock::time_point start = Clock::now();
    if (show_frame(start)) frame_shown(Clock::now() - start);
    const Clock::time_point until = step(cells, start);
    if (until - Clock::now() < kShortestWait) return;
    while (Clock::now() < until)
      if (wait_until(until)) {
        restart();
        return;
      }
    woke_late(Clock::now() - until);
  }

 private:
  static Clock::duration bounded(Clock::duration delay) {
    return std::clamp<Clock::duration>(delay, Clock::duration::zero(), kLongestDelay);
  }

  std::optional<Clock::time_point> deadline_;
  Clock::duration frame_cost_{};
  Clock::duration wake_lateness_{};
};

}  // namespace platform
