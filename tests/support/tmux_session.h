// A program in a real terminal: a private tmux server with one pane that runs a shell command, keys
// sent as a person types them, the pane's screen and state read back. The server and its socket
// (a scratch path of the test process) go when the session does, or when the test process ends.
#pragma once

#include <sys/types.h>

#include <string>

namespace test_support {

// Whether tmux can be run here.
bool tmux_available();

class TmuxSession {
 public:
  // Runs `command` with sh in a pane of columns x rows, in a UTF-8 locale.
  TmuxSession(const std::string& command, int columns, int rows);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // tmux send-keys arguments, e.g. "Enter" or "F10" or "-l 12".
  void send(const std::string& keys);
  // Pastes `text` into the pane at once, as a terminal pastes the clipboard (line feeds become
  // carriage returns, as Enter sends).
  void paste(const std::string& text);
  // A tmux format of the pane, e.g. "#{alternate_on}" or "#{cursor_flag}".
  std::string format(const std::string& what);
  void resize(int columns, int rows);
  // The pane's text; with `attributes`, also the escape sequences of its colours and attributes.
  std::string screen(bool attributes = false);
  // Waits until the screen shows `text` (or, with present = false, no longer does); false when it
  // did not within ten seconds.
  bool wait_for(const std::string& text, bool present = true);

 private:
  std::string tmux(const std::string& arguments);
  void guard_server();

  std::string socket_;
  pid_t guard_ = -1;     // ends the server if this process ends first
  int guard_pipe_ = -1;  // its end, held open until the session goes
};

// The text in single quotes for sh.
std::string shell_quoted(const std::string& text);

}  // namespace test_support
