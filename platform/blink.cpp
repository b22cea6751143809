/*
 * Turns elapsed time into display frames and frames into the blink's phase and its next change.
 * ScreenBlink measures from its own start and asks the adapter what is on the screen, so that
 * parts with nothing blinking cause no change and no wake-up.
 */
#include "platform/blink.h"

#include <algorithm>

namespace platform {

namespace {
constexpr long long kNanosPerSecond = 1'000'000'000;

// Whole seconds and the remainder are multiplied apart, because nanoseconds times 70 would
// overflow after about four years. 1.5 s gives 70 + 35 = 105; a time before the start counts as
// frame 0.
long long frame_at(std::chrono::nanoseconds since_start) {
  if (since_start.count() < 0) return 0;
  return since_start.count() / kNanosPerSecond * kVgaFramesPerSecond +
         since_start.count() % kNanosPerSecond * kVgaFramesPerSecond / kNanosPerSecond;
}
}  // namespace

BlinkPhase blink_phase(std::chrono::nanoseconds since_start) {
  const long long frame = frame_at(since_start);
  // Even runs are visible, odd ones hidden: at frame 20 the characters are in run 1, hidden, and
  // the cursor in run 2, shown.
  return {frame / kCharacterBlinkFrames % 2 == 0, frame / kCursorBlinkFrames % 2 == 0};
}

std::chrono::nanoseconds next_blink_change(std::chrono::nanoseconds since_start, int frames) {
  if (frames < 1) frames = 1;
  const long long next = (frame_at(since_start) / frames + 1) * frames;
  // The first nanosecond of frame `next`: ceil(next / 70 s).
  const long long seconds = next / kVgaFramesPerSecond;
  // Rounds up, since rounding down would land in the frame before and yield the same time again.
  // From frame 20 with runs of 8, `next` is 24, which begins at 342,857,143 ns.
  const long long rest = next % kVgaFramesPerSecond;
  return std::chrono::nanoseconds(seconds * kNanosPerSecond +
                                  (rest * kNanosPerSecond + kVgaFramesPerSecond - 1) /
                                      kVgaFramesPerSecond);
}

bool blinking_cell_shown(const Adapter& adapter) {
  const auto page = adapter.page();
  for (std::size_t i = 0; i < page.size(); ++i)
    if (cell_blinks(page[i]) &&
        (!adapter.in_graphics_mode() || adapter.shows_cell_over_graphics(static_cast<int>(i))))
      return true;
  return false;
}

// Asks the adapter alone, so a visible cursor counts even where ScreenBlink is told not to draw
// it.
bool screen_blinks(const Adapter& adapter) {
  return adapter.shows_cursor() || blinking_cell_shown(adapter);
}

BlinkPhase ScreenBlink::phase(const Adapter& adapter, Clock::time_point now) const {
  if (options_.steady) return {};
  BlinkPhase phase = blink_phase(now - start_);
  if (!blinking_cell_shown(adapter)) phase.characters_visible = true;
  if (!cursor_blinks(adapter)) phase.cursor_visible = true;
  return phase;
}

std::optional<Clock::time_point> ScreenBlink::next_change(const Adapter& adapter,
                                                          Clock::time_point now) const {
  if (options_.steady) return std::nullopt;
  int frames = 0;
  if (cursor_blinks(adapter))
    frames = kCursorBlinkFrames;  // the characters change with every other change of the cursor
  else if (blinking_cell_shown(adapter))
    frames = kCharacterBlinkFrames;
  if (frames == 0) return std::nullopt;
  return start_ +
         std::chrono::duration_cast<Clock::duration>(next_blink_change(now - start_, frames));
}

}  // namespace platform
