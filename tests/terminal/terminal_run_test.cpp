// The programs in a real terminal: each runs under tmux (a private server, its session killed by
// name) with the terminal front end, keys are sent as a person types them, and the captured
// screen is checked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::string shell_quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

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

bool tmux_available() {
  return run_command("tmux -V").rfind("tmux", 0) == 0;
}

class TmuxSession {
 public:
  // Starts `program` in an 80 x 25 terminal; after the program ends the pane shows its exit status.
  // The shell around the program survives Ctrl+C (its trap runs once the program has ended), so
  // the pane shows what the program left behind.
  TmuxSession(const std::string& program, const std::string& args)
      : socket_("terminal-run-" + std::to_string(getpid()) + "-" + std::to_string(++count_)) {
    std::string command =
        "trap 'echo INTERRUPTED; sleep 60' INT; env LANG=C.UTF-8 LC_ALL=C.UTF-8 " + program + " " +
        args + "; echo EXIT=$?; sleep 60";
    tmux("new-session -d -s run -x 80 -y 25 " + shell_quoted(command));
    socket_path_ = format("#{socket_path}");
  }
  ~TmuxSession() {
    tmux("kill-session -t run");
    tmux("kill-server");
    if (!socket_path_.empty()) std::remove(socket_path_.c_str());  // tmux leaves it behind
  }
  void send(const std::string& keys) { tmux("send-keys -t run " + keys); }
  std::string format(const std::string& what) {
    std::string out = tmux("display-message -p -t run " + shell_quoted(what));
    return out.substr(0, out.find('\n'));
  }
  void resize(int columns, int rows) {
    tmux("resize-window -t run -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }
  std::string screen() { return tmux("capture-pane -p -t run"); }
  // Waits until the screen shows `text` (true) or a few seconds have passed (false).
  bool wait_for(const std::string& text, bool present = true) {
    for (auto until = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(50ms))
      if ((screen().find(text) != std::string::npos) == present) return true;
    return false;
  }

 private:
  std::string tmux(const std::string& arguments) {
    return run_command("env LANG=C.UTF-8 LC_ALL=C.UTF-8 tmux -L " + socket_ + " -f /dev/null " +
                       arguments);
  }
  static inline int count_ = 0;
  std::string socket_;
  std::string socket_path_;
};

TEST(TerminalRun, HelpOnF1AndOnEscDigitAndExitOnF10) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session(SIGNAL_SYNTHESIS_BINARY, "--frontend=terminal --no-animation");
  const std::string help = "Для синтеза несинусоидальных сигналов нужно:";
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  EXPECT_TRUE(session.wait_for("F1-ПОМОЩЬ")) << session.screen();

  session.send("F1");
  ASSERT_TRUE(session.wait_for(help)) << session.screen();
  session.send("Space");
  ASSERT_TRUE(session.wait_for(help, false)) << session.screen();

  // Esc followed by a digit is the function key, for terminals that keep F1 for themselves.
  session.send("Escape 1");
  ASSERT_TRUE(session.wait_for(help)) << session.screen();
  session.send("Space");
  ASSERT_TRUE(session.wait_for(help, false)) << session.screen();

  session.send("F10");
  ASSERT_TRUE(session.wait_for("EXIT=0")) << session.screen();
  std::string after = session.screen();
  // The full screen is given back; what the exit routine wrote (the credit line) stays.
  EXPECT_EQ(after.find("Что делать ?"), std::string::npos) << after;
  std::string before_exit = after.substr(0, after.find("EXIT=0"));
  EXPECT_NE(before_exit.find_first_not_of(" \n"), std::string::npos) << after;
}

TEST(TerminalRun, TooSmallATerminalIsToldAndTheProgramGoesOnWhenItGrows) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session(TRANSIENT_ANALYSIS_BINARY, "--frontend=terminal --no-animation");
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  session.resize(60, 20);
  ASSERT_TRUE(session.wait_for("80 × 25")) << session.screen();
  EXPECT_TRUE(session.wait_for("Что делать ?", false)) << session.screen();
  session.resize(100, 30);
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  EXPECT_TRUE(session.wait_for("80 × 25", false)) << session.screen();
  session.send("F10");
  EXPECT_TRUE(session.wait_for("EXIT=0")) << session.screen();
}

TEST(TerminalRun, CtrlCGivesTheTerminalBack) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session(SIGNAL_SYNTHESIS_BINARY, "--frontend=terminal");
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  EXPECT_EQ(session.format("#{alternate_on}"), "1");
  EXPECT_EQ(session.format("#{cursor_flag}"), "0");
  session.send("C-c");
  ASSERT_TRUE(session.wait_for("INTERRUPTED")) << session.screen();
  EXPECT_EQ(session.screen().find("Что делать ?"), std::string::npos) << session.screen();
  // Out of the full screen, the cursor shown again.
  EXPECT_EQ(session.format("#{alternate_on}"), "0");
  EXPECT_EQ(session.format("#{cursor_flag}"), "1");
}

}  // namespace
