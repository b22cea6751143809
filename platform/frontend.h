// What presents the emulated PC to a person (or a script) and brings its keys in.
//
// The console services call present() before they block, so a front end shows each settled
// screen; next_key() blocks until a key press arrives or the deadline passes (a deadline in the
// past is a poll), so an idle program sleeps in the kernel; pace() is called after every step of
// an animation with the number of cells that step drew, so that a front end that shows the
// animation can wait as long as the PC would have taken to draw them (platform/pacer.h). What a
// front end needs to know of the screen (cells, modes, the blink, what it showed last, the text it
// leaves at the end) is in the display core beside the adapter, not in the front end.
//
// How a call ends the run, rather than returning:
//   - next_key() throws ProgramEnded when the person ended the program through the front end
//     (the window closed); the program unwinds as from its exit routine, without the credit line.
//   - next_key() throws KeysExhausted when a scripted front end (headless, the fuzzers' checker)
//     has no key left for a program that waits for one; the run ends and its pictures are written.
//   - any call may throw std::exception when the device fails (the terminal is gone, the window
//     cannot be drawn in, a picture cannot be encoded); the run ends as failed with its message.
//     A front end that cannot start throws from its constructor, before the program runs.
//   - close() is called once after every run, however it ended; it does not end the run itself,
//     and what it throws only adds to the run's failure.
// run_program (platform/program.h) catches all of these, and the program's own exit routine's
// ProgramEnded, which no front end throws from present() or pace().
//
// Files the program hands out (its saved tables and pictures) leave through save_file() and
// save_screen_picture(); a sound it plays is handed over whole through play_sound(); what a
// settled screen means in words reaches the front end through describe().
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adapter.h"
#include "platform/clock.h"
#include "platform/key.h"
#include "platform/saved_file.h"
#include "platform/screen_description.h"

namespace platform {

// A sound made whole before it is played: mono 16-bit PCM at `rate` samples a second. The front
// end plays it from its own audio thread or callback; the program's thread never feeds samples as
// they play (it blocks for keys, and in the browser it is suspended between them).
struct SoundClip {
  enum class Start {
    kFromBeginning,  // play the clip from its first sample
    kWherePlaying,   // take over the clip that plays at the sample it has reached (a changed
                     // sound heard at once, without starting again); from the first when none plays
  };
  int rate = 44100;
  std::vector<std::int16_t> samples;
  Start start = Start::kFromBeginning;
};

// What became of a clip handed to play_sound().
struct PlayedSound {
  enum class Outcome {
    kPlaying,      // it plays (headless: written where the run was told to write it)
    kUnavailable,  // this front end has no sound, or no device would open; `detail` may say why
  };
  Outcome outcome = Outcome::kUnavailable;
  std::string detail;  // the system's own words for a device that would not open
  bool playing() const { return outcome == Outcome::kPlaying; }
};

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Makes the current screen visible (a front end diffs against what it showed last).
  virtual void present(const Adapter& adapter) = 0;
  // The next key press, or nullopt when the deadline passed without one. A wait without a
  // deadline means the program has settled: an animation it drew is over.
  virtual std::optional<KeyString> next_key(Deadline deadline) = 0;
  // The program just drew `cells` cells as one step of an animation.
  virtual void pace(const Adapter& adapter, int cells) = 0;
  // The program is over (`ended`: through its exit routine); the front end gives its display back.
  virtual void close(const Adapter& adapter, bool ended) = 0;
  // What the screen about to be presented means, in words (screen_description.h), handed over
  // just before present(); a front end that has no use for it ignores it.
  virtual void describe(const ScreenDescription& /*description*/) {}

  // Hands the person a file the program made, named after `stem` ("signal_synthesis-table"), the
  // time and `extension` (see saved_file.h): on this computer a new file in the current
  // directory, in a browser a download. A front end with nowhere to put files says so.
  virtual SavedFile save_file(std::string_view /*stem*/, std::string_view /*extension*/,
                              std::string_view /*bytes*/) {
    return {};
  }
  // The same for the picture of the screen as the headless front end's --png draws it, as a PNG.
  virtual SavedFile save_screen_picture(std::string_view /*stem*/, const Adapter& /*adapter*/) {
    return {};
  }

  // Plays `clip`, replacing any clip still playing. A front end without sound says so.
  virtual PlayedSound play_sound(const SoundClip& /*clip*/) { return {}; }
  // Stops the clip that plays, if any.
  virtual void stop_sound() {}
  // Whether a clip handed to play_sound() still plays.
  virtual bool sound_playing() const { return false; }
};

// The program ended through its exit routine (the PC's "return to the operating system"), or the
// person closed the front end's window.
struct ProgramEnded {};

// A scripted front end ran out of keys while the program waits for one.
struct KeysExhausted {};

}  // namespace platform
