// CHECKDIALOG over a test input window (rows 3 to 22, columns 7 to 72), with an input screen that
// records the items it is asked to re-enter and answers the data check from a list.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp866.h"
#include "tests/support/shell_rig.h"

namespace {

using test_support::Outcome;
using test_support::ShellRig;
using test_support::table_of;

struct Dialog {
  Dialog(std::string_view program, std::string_view script, std::deque<bool> checks = {})
      : rig(table_of(program), script), checks(std::move(checks)) {
    rig.shell.SHOWMODE(1);
    rig.tk.windows.MAKEWINDOW(3, 7, 20, 66, toolkit::COLORATTR(0, 7), 2, 2, 0);
    rig.tk.windows.WPRINT(2, 3, "input");
    input.reenter_item = [this](float item) { items.push_back(item); };
    input.data_check = [this] {
      const bool pass = this->checks.empty() || this->checks.front();
      if (!this->checks.empty()) this->checks.pop_front();
      return pass;
    };
    input.discard_input = [this] { ++discards; };
  }
  Outcome show() {
    return rig.run([&] { rig.shell.CHECKDIALOG(input, Accepted); });
  }
  // The item of the dialog menu that carries the highlight, or 0.
  int highlighted() const {
    for (int item = 1; item <= 3; ++item)
      if (rig.attr_at(19 + item, 50) == 0x70) return item;
    return 0;
  }

  ShellRig rig;
  std::deque<bool> checks;
  shell::InputScreen input;
  std::vector<float> items;
  int discards = 0;
  int Accepted = -1;
};

TEST(CheckDialog, AcceptsWithTheInputWindowStillOpen) {
  Dialog dialog("signal_synthesis", "Enter");
  ASSERT_EQ(dialog.show(), Outcome::kReturned);
  EXPECT_EQ(dialog.Accepted, 1);
  EXPECT_EQ(dialog.rig.tk.windows.WinCount(), 1);
  EXPECT_EQ(dialog.rig.text_at(5, 10, 5), "input");
  EXPECT_TRUE(dialog.items.empty());
}

TEST(CheckDialog, ShowsItsMenuAndTheNumberWindow) {
  Dialog menu("signal_synthesis", "");
  ASSERT_EQ(menu.show(), Outcome::kKeysExhausted);
  EXPECT_EQ(menu.rig.text_at(19, 44, 26), "╔══════╡ Проверка ╞══════╗");
  EXPECT_EQ(menu.rig.text_at(20, 52, 11), "Принять это");
  EXPECT_EQ(menu.rig.text_at(22, 50, 15), " Повторить ввод");
  EXPECT_EQ(menu.rig.attr_at(21, 50), 0x5E);
  EXPECT_EQ(menu.highlighted(), 1);

  struct Case {
    std::string_view program;
    int width, mark_col;
    std::string_view prompt;
  };
  for (const Case& c : {Case{"signal_synthesis", 26, 56, "гармоники (0-10)"},
                        Case{"transient_analysis", 28, 59, "по порядку ввода"}}) {
    SCOPED_TRACE(std::string(c.program));
    Dialog number(c.program, "Down Enter");
    ASSERT_EQ(number.show(), Outcome::kKeysExhausted);
    EXPECT_EQ(number.rig.char_at(19, 44 + c.width - 1), 187);  // ╗
    EXPECT_EQ(number.rig.attr_at(20, 44 + c.width + 1), 0);    // its shadow
    EXPECT_EQ(number.rig.text_at(20, 51 + (c.width - 26) / 2, 13), "Введите номер");
    EXPECT_EQ(number.rig.text_at(21, 49 + (c.width - 26) / 2, 16), c.prompt);
    EXPECT_EQ(number.rig.text_at(22, c.mark_col, 1), "▄");
    EXPECT_EQ(number.rig.attr_at(22, c.mark_col), 0x5E);
  }
}

// The item numbers typed after "Изменить": those in the program's range go to the input screen
// (signal_synthesis rounds down first), the others open a fresh number window.
TEST(CheckDialog, ReentersTheItemOfAValidNumber) {
  struct Case {
    std::string_view program;
    std::string_view typed;  // one script of numbers, each ended with Enter
    std::vector<float> items;
  };
  const Case cases[] = {
      {"signal_synthesis", "\"2.7\" Enter", {2}},
      {"signal_synthesis", "\"10.9\" Enter", {10}},
      {"signal_synthesis", "\"0\" Enter", {0}},
      {"signal_synthesis", "Enter", {0}},
      {"signal_synthesis", "\"11\" Enter \"12\" Enter \"5\" Enter", {5}},
      {"transient_analysis", "\"0\" Enter \"10\" Enter \"9\" Enter", {9}},
      {"transient_analysis", "\"1\" Enter", {1}},
      {"transient_analysis", "\"2.5\" Enter", {2.5f}},  // matches no item of the input screen
      {"transient_analysis", "\"0.5\" Enter \"9.5\" Enter \"3\" Enter", {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + std::string(c.typed));
    // After the change the dialog comes back on "Изменить"; Up Enter accepts.
    Dialog dialog(c.program, "Down Enter " + std::string(c.typed) + " Up Enter");
    ASSERT_EQ(dialog.show(), Outcome::kReturned);
    EXPECT_EQ(dialog.items, c.items);
    EXPECT_EQ(dialog.Accepted, 1);
    EXPECT_EQ(dialog.rig.tk.windows.WinCount(), 1);
  }
}

TEST(CheckDialog, HighlightStartsOnTheItemLastChosen) {
  struct Case {
    std::string_view script;
    int highlighted;
  };
  const Case cases[] = {
      {"", 1},
      {"Down Enter \"3\" Enter", 2},  // after a change
      {"Down Esc", 1},                // after an Esc
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script));
    Dialog dialog("signal_synthesis", c.script);
    ASSERT_EQ(dialog.show(), Outcome::kKeysExhausted);
    EXPECT_EQ(dialog.highlighted(), c.highlighted);
    EXPECT_EQ(dialog.rig.tk.windows.WinCount(), 2);  // the input window and the menu
  }
  // After " Повторить ввод" the next dialog of the program starts on it.
  Dialog dialog("signal_synthesis", "Down Down Enter");
  ASSERT_EQ(dialog.show(), Outcome::kReturned);
  EXPECT_EQ(dialog.rig.tk.menu.globals.MenuChoice, 3);
}

TEST(CheckDialog, RepeatingTheInputRemovesTheInputWindow) {
  Dialog dialog("transient_analysis", "Down Down Enter");
  ASSERT_EQ(dialog.show(), Outcome::kReturned);
  EXPECT_EQ(dialog.Accepted, 0);
  EXPECT_EQ(dialog.discards, 1);
  EXPECT_EQ(dialog.rig.tk.windows.WinCount(), 0);
  EXPECT_EQ(dialog.rig.text_at(5, 10, 5), "     ");
}

TEST(CheckDialog, AFailedDataCheckShowsTheBoxAndRestartsTheInput) {
  Dialog waiting("signal_synthesis", "Down Enter \"4\" Enter", {false});
  ASSERT_EQ(waiting.show(), Outcome::kKeysExhausted);
  EXPECT_EQ(waiting.rig.text_at(13, 27, 22), "Не все данные введены!");
  EXPECT_EQ(waiting.rig.tk.windows.WinCount(), 1);  // the box alone

  Dialog dialog("signal_synthesis", "Down Enter \"4\" Enter \"x\"", {false});
  ASSERT_EQ(dialog.show(), Outcome::kReturned);
  EXPECT_EQ(dialog.Accepted, 0);
  EXPECT_EQ(dialog.items, std::vector<float>{4});
  EXPECT_EQ(dialog.discards, 0);
  EXPECT_EQ(dialog.rig.tk.windows.WinCount(), 0);
}

TEST(CheckDialog, EscShowsTheDialogAgain) {
  Dialog dialog("transient_analysis", "Esc Esc Enter");
  ASSERT_EQ(dialog.show(), Outcome::kReturned);
  EXPECT_EQ(dialog.Accepted, 1);
  EXPECT_EQ(dialog.rig.tk.windows.WinCount(), 1);
}

}  // namespace
