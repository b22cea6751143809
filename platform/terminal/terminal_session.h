// The process's hold on its terminal while a program runs full screen: raw keyboard input,
// the signals that must give the terminal back (every one that would end the process, which it
// then still does by that signal) or that change it (Ctrl+Z, a stop and continue from outside,
// resizing), and stderr, which is kept aside while the screen is ours so that
// nothing written to it is lost or garbles the screen; it is printed when the terminal is given
// back.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <termios.h>

namespace platform {

struct TerminalSize {
  int columns = 0;  // 0 when the terminal does not know
  int rows = 0;
  int pixel_width = 0;  // of the whole text area; 0 when the terminal does not say
  int pixel_height = 0;
};

class TerminalSession {
 public:
  // Takes the terminal of stdin and stdout into raw input mode. Throws std::runtime_error when
  // stdin or stdout is not a terminal.
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // From now on the terminal shows our screen: `enter` has put it into full-screen mode and
  // `leave` takes it out again (on every way out, and around a suspension by Ctrl+Z). Keeps
  // stderr aside until the terminal is given back.
  void enter_full_screen(const std::string& enter, std::string leave);
  // Gives the terminal back as it was and prints what was written to stderr meanwhile. Safe to
  // call more than once.
  void restore();

  void write_all(std::string_view bytes);
  TerminalSize size() const;

  enum class Event { kInput, kTimeout, kResized, kResumed };
  // Waits until bytes arrive (appended to `input`), the deadline passes, the terminal was resized
  // or the program resumed after a suspension. Blocks in poll, so waiting takes no CPU.
  Event wait(std::optional<std::chrono::steady_clock::time_point> deadline, std::string& input);
  // Whether bytes are waiting to be read, without reading them.
  bool input_waiting() const;
  // A resize or a resumption that happened since the last wait, if any; does not wait.
  std::optional<Event> take_event();

 private:
};

}  // namespace platform
