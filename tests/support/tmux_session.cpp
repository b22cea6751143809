#include "tests/support/tmux_session.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include "tests/support/run_binary.h"

namespace test_support {
namespace {

using namespace std::chrono_literals;

std::string run_command(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, got);
    pclose(pipe);
  }
  return out;
}

}  // namespace

std::string shell_quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool tmux_available() {
  return run_command("tmux -V").rfind("tmux", 0) == 0;
}

TmuxSession::TmuxSession(const std::string& command, int columns, int rows)
    : socket_(scratch_path("tmux")) {
  guard_server();
  tmux("new-session -d -s run -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
       shell_quoted("env LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " + shell_quoted(command)));
}

TmuxSession::~TmuxSession() {
  tmux("kill-server");
  std::remove(socket_.c_str());  // tmux leaves it behind
  if (guard_pipe_ >= 0) close(guard_pipe_);
  if (guard_ > 0) waitpid(guard_, nullptr, 0);
}

// The tmux server is a daemon of its own: left alone it would outlive a test process that is
// killed (for a timeout, say), and the program in its pane would wait for keys for ever. A guard
// process waits for the end of a pipe that only this process holds, and when it comes, however
// this process ends, ends the server.
void TmuxSession::guard_server() {
  const std::string end_server =
      "tmux -S " + shell_quoted(socket_) + " kill-server; rm -f " + shell_quoted(socket_);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  guard_ = fork();
  if (guard_ == 0) {
    // Only calls that are safe between fork and exec; no other descriptor of this process kept,
    // so that no other session's guard waits on this one.
    const int null = open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(null, fd);
    dup2(ends[0], 3);
    close_range(4, ~0U, 0);
    char byte;
    while (read(3, &byte, 1) < 0 && errno == EINTR) {
    }
    close(3);
    execl("/bin/sh", "sh", "-c", end_server.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ends[0]);
  if (guard_ < 0)
    close(ends[1]);
  else
    guard_pipe_ = ends[1];
}

void TmuxSession::send(const std::string& keys) {
  tmux("send-keys -t run " + keys);
}

void TmuxSession::paste(const std::string& text) {
  tmux("set-buffer -b paste -- " + shell_quoted(text));
  tmux("paste-buffer -d -b paste -t run");
}

std::string TmuxSession::format(const std::string& what) {
  std::string out = tmux("display-message -p -t run " + shell_quoted(what));
  return out.substr(0, out.find('\n'));
}

void TmuxSession::resize(int columns, int rows) {
  tmux("resize-window -t run -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string TmuxSession::screen(bool attributes) {
  return tmux(std::string("capture-pane -p ") + (attributes ? "-e " : "") + "-t run");
}

bool TmuxSession::wait_for(const std::string& text, bool present) {
  for (auto until = std::chrono::steady_clock::now() + 10s;
       std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(50ms))
    if ((screen().find(text) != std::string::npos) == present) return true;
  return false;
}

std::string TmuxSession::tmux(const std::string& arguments) {
  return run_command("env LANG=C.UTF-8 LC_ALL=C.UTF-8 tmux -S " + shell_quoted(socket_) +
                     " -f /dev/null " + arguments);
}

}  // namespace test_support
