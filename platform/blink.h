// The blink of the VGA's text mode, which shows 70 frames a second: characters with the blink bit
// are shown for 16 frames and hidden for 16, the cursor for 8 and 8. Both count the frames from
// the same start, as the adapter's one frame counter did. Every front end that shows the blink
// takes it from here.
#pragma once

#include <chrono>
#include <optional>

#include "platform/adapter.h"
#include "platform/clock.h"

namespace platform {

inline constexpr int kVgaFramesPerSecond = 70;
inline constexpr int kCharacterBlinkFrames = 16;
inline constexpr int kCursorBlinkFrames = 8;
// One frame of the PC's display.
inline constexpr auto kVgaFrameTime =
    std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / kVgaFramesPerSecond;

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

// Whether a cell that the picture shows has the blink bit: any cell of the page in text mode,
// in graphics mode only the cells drawn over the graphics screen.
bool blinking_cell_shown(const Adapter& adapter);
// Whether the picture of the screen changes with the blink (a blinking cell or the cursor shown).
// A front end that has nothing blinking to show need not wake up for the blink.
bool screen_blinks(const Adapter& adapter);

// The blink as one front end shows it, from the moment it was made.
class ScreenBlink {
 public:
  struct Options {
    bool steady = false;       // show everything steadily: nothing ever blinks
    bool draws_cursor = true;  // false where the device shows (and blinks) its own cursor
  };
  explicit ScreenBlink(Options options, Clock::time_point start = Clock::now())
      : options_(options), start_(start) {}
  ScreenBlink() : ScreenBlink(Options{}) {}

  // The phase at `now` as it matters for the picture: a part that shows nothing blinking (and
  // the cursor where the device draws its own) counts as visible, so it changes nothing.
  BlinkPhase phase(const Adapter& adapter, Clock::time_point now) const;
  // When the picture next changes with the blink, or nullopt when nothing on it blinks.
  std::optional<Clock::time_point> next_change(const Adapter& adapter, Clock::time_point now) const;

 private:
  bool cursor_blinks(const Adapter& adapter) const {
    return options_.draws_cursor && adapter.shows_cursor();
  }

  Options options_;
  Clock::time_point start_;
};

}  // namespace platform
