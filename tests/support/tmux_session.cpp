#include "tests/support/tmux_session.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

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

int sessions = 0;  // names the servers of one test process apart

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
    : socket_("tmux-session-" + std::to_string(getpid()) + "-" + std::to_string(++sessions)) {
  tmux("new-session -d -s run -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
       shell_quoted("env LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " + shell_quoted(command)));
  socket_path_ = format("#{socket_path}");
}

TmuxSession::~TmuxSession() {
  tmux("kill-server");
  if (!socket_path_.empty()) std::remove(socket_path_.c_str());  // tmux leaves it behind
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
  return run_command("env LANG=C.UTF-8 LC_ALL=C.UTF-8 tmux -L " + socket_ + " -f /dev/null " +
                     arguments);
}

}  // namespace test_support
