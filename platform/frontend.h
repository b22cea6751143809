// What presents the emulated PC to a person (or a script) and brings its keys in.
//
// The console services call present() before they block, so a front end shows each settled
// screen; next_key() blocks until a key press arrives or the deadline passes (a deadline in the
// past is a poll), so an idle program sleeps in the kernel; pace() is called after every step of
// an animation with the number of cells that step drew, so that a front end that shows the
// animation can wait as long as the PC would have taken to draw them.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include "platform/adapter.h"
#include "platform/clock.h"
#include "platform/key.h"

namespace platform {

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Makes the current screen visible (a front end diffs against what it showed last).
  virtual void present(const Adapter& adapter) = 0;
  // The next key press, or nullopt when the deadline passed without one.
  virtual std::optional<KeyString> next_key(Deadline deadline) = 0;
  // The program just drew `cells` cells as one step of an animation.
  virtual void pace(const Adapter& adapter, int cells) = 0;
  // The program is over (`ended`: through its exit routine); the front end gives its display back.
  virtual void close(const Adapter& adapter, bool ended) = 0;
};

// The program ended through its exit routine (the PC's "return to the operating system").
struct ProgramEnded {};

// The headless front end ran out of scripted keys while the program waits for one.
struct KeysExhausted {};

}  // namespace platform
