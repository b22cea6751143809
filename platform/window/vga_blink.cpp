/*
 * Converts elapsed time to whole frames and back, so that a blink's phase and the time of its next
 * change rest on the same count.
 */
#include "platform/window/vga_blink.h"

namespace platform {

namespace {
constexpr long long kNanosPerSecond = 1'000'000'000;

long long frame_at(std::chrono::nanoseconds since_start) {
  if (since_start.count() < 0) return 0;
  // Whole seconds and remainder are multiplied apart to keep the product from overflowing: 1.5 s
  // gives 70 + 35 = 105.
  return since_start.count() / kNanosPerSecond * kVgaFramesPerSecond +
         since_start.count() % kNanosPerSecond * kVgaFramesPerSecond / kNanosPerSecond;
}
}  // namespace

BlinkPhase blink_phase(std::chrono::nanoseconds since_start) {
  const long long frame = frame_at(since_start);
  return {frame / kCharacterBlinkFrames % 2 == 0, frame / kCursorBlinkFrames % 2 == 0};
}

std::chrono::nanoseconds next_blink_change(std::chrono::nanoseconds since_start, int frames) {
  if (frames < 1) frames = 1;
  const long long next = (frame_at(since_start) / frames + 1) * frames;
  // The first nanosecond of frame `next`: ceil(next / 70 s).
  const long long seconds = next / kVgaFramesPerSecond;
  const long long rest = next % kVgaFramesPerSecond;
  // Rounded up: frame 8 starts at 114285715 ns, while 114285714 ns is still frame 7 and would wake
  // a waiting caller too early.
  return std::chrono::nanoseconds(seconds * kNanosPerSecond +
                                  (rest * kNanosPerSecond + kVgaFramesPerSecond - 1) /
                                      kVgaFramesPerSecond);
}

}  // namespace platform
