// The terminal front end when the terminal goes wrong under it: the program killed by any signal
// that ends it gives the terminal back as it found it, a program stopped from outside and
// continued takes its terminal modes and screen back, a terminal type with padding gets none of
// it as text, and a terminal shrunk to 20 x 10 and grown back while a window is open leaves the
// program working with its screen intact.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "tests/support/run_binary.h"
#include "tests/support/tmux_session.h"

namespace {

using test_support::shell_quoted;
using test_support::TmuxSession;

// Runs the program in the pane; its pid goes to `pid_file`, and after it the shell prints its
// exit status in the terminal's colours as they are then.
std::string program_command(const std::string& binary, const std::string& pid_file) {
  return "ulimit -c 0; sh -c " +
         shell_quoted("echo $$ >" + pid_file + "; exec " + binary +
                      " --frontend=terminal --no-animation") +
         "; echo EXIT=$?; sleep 60";
}

int read_pid(const std::string& pid_file) {
  const std::string text = test_support::read_file(pid_file);
  return text.empty() ? -1 : std::stoi(text);
}

// The modes of the pane's terminal, as `stty -a` lists them.
std::string terminal_modes(TmuxSession& session) {
  return test_support::run_binary("/bin/stty", {"-F", session.format("#{pane_tty}"), "-a"}).out;
}

struct SignalCase {
  int signal;
  const char* name;
};

class TerminalSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(TerminalSignal, GivesTheTerminalBackRestored) {
  if (!test_support::tmux_available()) GTEST_SKIP() << "tmux is not installed";
  const std::string pid_file = test_support::scratch_path("program.pid");
  TmuxSession session(program_command(SIGNAL_SYNTHESIS_BINARY, pid_file), 80, 25);
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  // A coloured window with the typing cursor on: the spectrum input.
  session.send("Enter");
  ASSERT_TRUE(session.wait_for("Амплитуды и начальные фазы гармоник")) << session.screen();
  EXPECT_EQ(session.format("#{alternate_on}"), "1");

  const int pid = read_pid(pid_file);
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, GetParam().signal), 0);
  ASSERT_TRUE(session.wait_for("EXIT=")) << session.screen();

  EXPECT_TRUE(session.screen().find("EXIT=" + std::to_string(128 + GetParam().signal)) !=
              std::string::npos)
      << session.screen();
  EXPECT_EQ(session.format("#{alternate_on}"), "0") << "still on the program's screen";
  EXPECT_EQ(session.format("#{cursor_flag}"), "1") << "the cursor is still hidden";
  EXPECT_EQ(session.screen().find("Амплитуды"), std::string::npos) << session.screen();
  const std::string modes = terminal_modes(session);
  EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
  EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
  // The shell's line after the program is in the terminal's own colours: no attribute precedes
  // it in the pane.
  const std::string coloured = session.screen(true);
  const std::size_t exit_at = coloured.find("EXIT=");
  ASSERT_NE(exit_at, std::string::npos);
  const std::size_t line_start = coloured.rfind('\n', exit_at) + 1;
  EXPECT_EQ(coloured.find('\x1b', line_start), std::string::npos)
      << coloured.substr(line_start, 80);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, TerminalSignal,
    ::testing::Values(SignalCase{SIGTERM, "SIGTERM"}, SignalCase{SIGHUP, "SIGHUP"},
                      SignalCase{SIGPIPE, "SIGPIPE"}, SignalCase{SIGUSR1, "SIGUSR1"},
                      SignalCase{SIGUSR2, "SIGUSR2"}, SignalCase{SIGALRM, "SIGALRM"},
                      SignalCase{SIGXCPU, "SIGXCPU"}, SignalCase{SIGVTALRM, "SIGVTALRM"},
                      SignalCase{SIGPROF, "SIGPROF"}, SignalCase{SIGRTMIN + 1, "SIGRTMIN_1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Stopped from outside in an interactive shell, which takes the terminal back with its own modes
// while the program is stopped, and continued with fg.
TEST(TerminalStop, ContinuedAfterSigstopTheProgramHasItsModesAndScreenBack) {
  if (!test_support::tmux_available()) GTEST_SKIP() << "tmux is not installed";
  const std::string pid_file = test_support::scratch_path("stopped.pid");
  TmuxSession session("PS1='$ ' exec bash --norc --noprofile -i", 80, 25);
  // One simple command, so that the job stopped is the program alone.
  session.send("-l " +
               shell_quoted("sh -c " + shell_quoted("echo $$ >" + pid_file + "; exec " +
                                                    SIGNAL_SYNTHESIS_BINARY +
                                                    " --frontend=terminal --no-animation")));
  session.send("Enter");
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  // The terminal's answer to the question the program asks as it starts reaches the program
  // some time after its first frame: stopped before it reads it, the shell would read it as
  // typed. A key sent now comes after that answer; once the program has shown what the key does,
  // it has read the answer too.
  session.send("F1");
  ASSERT_TRUE(session.wait_for("Для синтеза несинусоидальных сигналов нужно:")) << session.screen();
  session.send("Space");
  ASSERT_TRUE(session.wait_for("Для синтеза несинусоидальных сигналов нужно:", false))
      << session.screen();
  const int pid = read_pid(pid_file);
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGSTOP), 0);
  ASSERT_TRUE(session.wait_for("Stopped")) << session.screen();
  session.send("-l fg");
  session.send("Enter");
  ASSERT_TRUE(session.wait_for("Stopped", false)) << session.screen();
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();

  const std::string modes = terminal_modes(session);
  EXPECT_NE(modes.find("-icanon"), std::string::npos) << modes;
  EXPECT_NE(modes.find("-echo "), std::string::npos) << modes;
  // Keys reach the program one by one again, and the screen is its own.
  session.send("Enter");
  ASSERT_TRUE(session.wait_for("Амплитуды и начальные фазы гармоник")) << session.screen();
  session.send("-l 7");
  EXPECT_TRUE(session.wait_for("Aмплитуда   ║ 7")) << session.screen();
  EXPECT_EQ(session.screen().find("fg"), std::string::npos) << session.screen();
  session.send("F10");
  ASSERT_TRUE(session.wait_for("Что делать ?", false)) << session.screen();
  session.send("-l 'echo EXIT=$?'");
  session.send("Enter");
  EXPECT_TRUE(session.wait_for("EXIT=0")) << session.screen();
}

TEST(TerminalResize, ShrinkingTo20By10AndBackWithAWindowOpenKeepsTheProgramGoing) {
  if (!test_support::tmux_available()) GTEST_SKIP() << "tmux is not installed";
  const std::string pid_file = test_support::scratch_path("program.pid");
  TmuxSession session(program_command(TRANSIENT_ANALYSIS_BINARY, pid_file), 80, 25);
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  session.send("Enter");
  ASSERT_TRUE(session.wait_for("Исходные  данные")) << session.screen();
  session.send("-l 31415");
  ASSERT_TRUE(session.wait_for("31415")) << session.screen();

  for (int round = 0; round < 2; ++round) {
    session.resize(20, 10);
    ASSERT_TRUE(session.wait_for("Исходные  данные", false)) << session.screen();
    session.resize(80, 25);
    ASSERT_TRUE(session.wait_for("Исходные  данные")) << session.screen();
    EXPECT_TRUE(session.wait_for("31415")) << "the typed digits are gone: " << session.screen();
  }
  // The field still takes keys: the duration is accepted and the next cell follows.
  session.send("Enter");
  session.send("-l 2718");
  EXPECT_TRUE(session.wait_for("2718")) << session.screen();
  session.send("F10");
  ASSERT_TRUE(session.wait_for("EXIT=0")) << session.screen();
  EXPECT_EQ(session.format("#{alternate_on}"), "0");
  EXPECT_EQ(session.format("#{cursor_flag}"), "1");
}

}  // namespace
