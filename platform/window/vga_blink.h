// The VGA's blink in its text mode, which shows 70 frames a second: characters with the blink bit
// are shown for 16 frames and hidden for 16, the cursor for 8 and 8. Both count the frames from
// the same start, as the adapter's one frame counter did.
#pragma once

#include <chrono>

namespace platform {

inline constexpr int kVgaFramesPerSecond = 70;
inline constexpr int kCharacterBlinkFrames = 16;
inline constexpr int kCursorBlinkFrames = 8;

struct BlinkPhase {
  bool characters_visible = true;
  bool cursor_visible = true;
  bool operator==(const BlinkPhase&) const = default;
};

// The phase `since_start` after the frame counter started.
BlinkPhase blink_phase(std::chrono::nanoseconds since_start);

// How long after the start the next run of `frames` frames begins (the next change of a blink
// with that half-period).
std::chrono::nanoseconds next_blink_change(std::chrono::nanoseconds since_start, int frames);

}  // namespace platform
