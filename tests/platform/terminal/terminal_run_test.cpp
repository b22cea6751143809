// The programs in a real terminal: each runs under tmux (a private server, its session killed by
// name) with the terminal front end, keys are sent as a person types them, and the captured
// screen is checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/tmux_session.h"

namespace {

using test_support::tmux_available;

// Starts `program` in an 80 x 25 terminal; after the program ends the pane shows its exit status.
// The shell around the program survives Ctrl+C (its trap runs once the program has ended), so
// the pane shows what the program left behind.
class TmuxSession : public test_support::TmuxSession {
 public:
  TmuxSession(const std::string& program, const std::string& args)
      : test_support::TmuxSession("trap 'echo INTERRUPTED; sleep 60' INT; " + program + " " + args +
                                      "; echo EXIT=$?; sleep 60",
                                  80, 25) {}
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

// A terminal of 80 × 24 (the size many open at) or narrower: the notice, wrapped to the width,
// says to the end how to leave, and F10 or Esc 0 ends the program from there.
TEST(TerminalRun, TheTooSmallNoticeFitsAndF10OrEscZeroLeavesIt) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  const struct {
    const char* args;
    const char* end;  // the notice's last word
    const char* key;
  } cases[] = {
      {"", "программы.", "F10"},
      {"--lang=en", "program.", "Escape 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    TmuxSession session(SIGNAL_SYNTHESIS_BINARY,
                        std::string("--frontend=terminal --no-animation ") + c.args);
    ASSERT_TRUE(session.wait_for("F1")) << session.screen();
    for (int columns : {80, 60, 40, 30}) {
      session.resize(columns, 24);
      // The whole notice, its lines joined again: the size, then the way out.
      const std::string size = std::to_string(columns) + " × 24. ";
      std::string joined;
      for (int tries = 0; tries < 100; ++tries) {
        joined.clear();
        for (char ch : session.screen()) {
          if (ch == '\n') ch = ' ';
          if (ch != ' ' || (!joined.empty() && joined.back() != ' ')) joined += ch;
        }
        if (joined.find(size) != std::string::npos && joined.find(c.end) != std::string::npos)
          break;
        usleep(50000);
      }
      EXPECT_NE(joined.find(size), std::string::npos) << joined;
      EXPECT_NE(joined.find(c.end), std::string::npos) << columns << " columns:\n"
                                                       << session.screen();
    }
    session.send(c.key);
    EXPECT_TRUE(session.wait_for("EXIT=0")) << session.screen();
  }
}

// In English the terminal says the same, and the program leaves its English credit line.
TEST(TerminalRun, InEnglishTheNoticeAndTheScreensAreEnglish) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session(TRANSIENT_ANALYSIS_BINARY, "--frontend=terminal --no-animation --lang=en");
  ASSERT_TRUE(session.wait_for("What to do ?")) << session.screen();
  session.resize(60, 20);
  ASSERT_TRUE(session.wait_for("too small")) << session.screen();
  session.resize(100, 30);
  ASSERT_TRUE(session.wait_for("What to do ?")) << session.screen();
  session.send("F10");
  EXPECT_TRUE(session.wait_for("Transient analysis, version 2.1.")) << session.screen();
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

// A paste reaches the program far faster than it reads; not one key of it may be lost.
TEST(TerminalRun, APasteIntoTheCalculatorLosesNoKey) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session(SIGNAL_SYNTHESIS_BINARY, "--frontend=terminal");
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  session.send("Down Down Down Enter");
  ASSERT_TRUE(session.wait_for("Комплексный  калькулятор")) << session.screen();
  std::string sum;
  for (int i = 0; i < 2500; ++i) sum += "1+";
  session.paste(sum);
  session.send("Enter");
  EXPECT_TRUE(session.wait_for("░░5000░░")) << session.screen();
}

TEST(TerminalRun, TwentyOneValuesPastedFillTheSpectrumInput) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session(SIGNAL_SYNTHESIS_BINARY, "--frontend=terminal");
  ASSERT_TRUE(session.wait_for("Что делать ?")) << session.screen();
  session.send("Enter");
  ASSERT_TRUE(session.wait_for("Амплитуды и начальные фазы гармоник")) << session.screen();
  std::string values;
  for (int value = 101; value <= 121; ++value) values += std::to_string(value) + "\n";
  session.paste(values);
  ASSERT_TRUE(session.wait_for("Принять это")) << session.screen();
  const std::string screen = session.screen();
  for (int value = 101; value <= 121; ++value)
    EXPECT_NE(screen.find(" " + std::to_string(value) + " "), std::string::npos)
        << value << " is missing:\n"
        << screen;
}

}  // namespace
