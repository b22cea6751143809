// The help and about windows of both programs: each at its place with its titles and texts, closed
// by any key, leaving the screen as it was.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/key.h"
#include "programs/transient_analysis_table.h"
#include "tests/support/shell_rig.h"

namespace {

using test_support::Outcome;
using test_support::ShellRig;
using test_support::table_of;

using Handler = void (shell::Shell::*)();

// One row describes a window by its outer frame in screen coordinates, counted from 1. An empty
// title marks an about window, which has a single-line frame and other bottom texts.
struct Window {
  std::string_view program;
  Handler handler;
  int row, col, rows, cols, attr;
  std::string_view title;  // at (row, title_col)
  int title_col;
  // The place is absolute, not relative to the window, so a window that moves needs new values
  // here as well as in row and col.
  int text_row, text_col;  // one of its text lines, on the screen
  std::string_view text;
};

const Window kWindows[] = {
    {"signal_synthesis", &shell::Shell::ABOUTBOX, 5, 11, 17, 59, 0x2F, "", 0, 11, 35,
     "Версия 1.1 "},
    {"transient_analysis", &shell::Shell::ABOUTBOX, 5, 11, 17, 59, 0x2F, "", 0, 11, 35,
     "Версия 2.1 "},
    {"signal_synthesis", &shell::Shell::HELPMAIN, 5, 4, 15, 70, 0x30, "═╡   Что  делать ...  ╞", 27,
     7, 17, "Для синтеза несинусоидальных сигналов нужно:"},
    {"transient_analysis", &shell::Shell::HELPMAIN, 5, 4, 17, 70, 0x30, "═╡   Что  делать ...  ╞",
     27, 12, 20, "│  u'(t) = a10 + a11*u(t) + a12*i(t)  │"},
    {"signal_synthesis", &shell::Shell::HELPINPUT, 11, 5, 13, 71, 0x30,
     "╡  Ввод спектра сигнала  ╞", 27, 13, 9,
     "Данные вводятся в ячейку, помеченную знаком ▄, обычным способом"},
    {"transient_analysis", &shell::Shell::HELPINPUT, 11, 5, 12, 71, 0x30,
     "╡  Ввод исходных данных  ╞", 27, 20, 8,
     "то ее можно будет исправить после завершения ввода всех значений."},
    {"signal_synthesis", &shell::Shell::HELPRESULTS, 13, 6, 5, 66, 0x30, "╡  Вывод результатов  ╞",
     27, 15, 17, "Ну и чем же я могу в этом деле Вам помочь ?.."},
    {"transient_analysis", &shell::Shell::HELPRESULTS, 11, 6, 8, 66, 0x30,
     "╡  Вывод результатов  ╞", 27, 15, 23, "↓ или PgDwn - следующая страница,"},
    {"signal_synthesis", &shell::Shell::HELPCALC, 6, 4, 15, 73, 0x30, "╡  КалькуляторЪ  ╞", 31, 18,
     7, "При записи числа в память, предыдущее содержимое памяти стирается."},
};

// Counts characters, not bytes, because screen columns are counted in characters. UTF-8
// continuation bytes have the form 10xxxxxx and are skipped: "╡" has three bytes and counts as 1,
// a Cyrillic letter has two and also counts as 1.
int length(std::string_view utf8) {
  int count = 0;
  for (char ch : utf8) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return count;
}

TEST(HelpWindows, EachStandsAtItsPlaceWithItsTitlesAndTexts) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(std::string(w.program) + " " + std::string(w.title) + std::string(w.text));
    ShellRig rig(table_of(w.program), "");
    rig.shell.SHOWMODE(0);
    // With an empty script the window's wait for a key ends the run, so the window is still open
    // when the cells are read. kReturned would mean that it did not wait at all.
    ASSERT_EQ(rig.run([&] { (rig.shell.*w.handler)(); }), Outcome::kKeysExhausted);

    // Both are the last cells of the frame itself: an about window at row 5, column 11 with 17
    // rows and 59 columns ends at row 21, column 69.
    const int bottom = w.row + w.rows - 1, right = w.col + w.cols - 1;
    const bool about = w.title.empty();
    EXPECT_EQ(rig.text_at(w.row, w.col, 1), about ? "┌" : "╔");
    EXPECT_EQ(rig.text_at(bottom, right, 1), about ? "┘" : "╝");
    EXPECT_EQ(rig.attr_at(w.row + 1, w.col + 1), w.attr);
    // The shadow is shifted down and to the right, so it is looked for one row below the top edge
    // here, and from the third column of the window on the row under it.
    EXPECT_EQ(rig.attr_at(w.row + 1, right + 1), 0);  // the shadow on the right
    EXPECT_EQ(rig.attr_at(bottom + 1, w.col + 2), 0);
    if (!about) {
      EXPECT_EQ(rig.text_at(w.row, w.title_col, length(w.title)), w.title);
      EXPECT_EQ(rig.text_at(bottom, w.col + 2, 22), "═╡  F5 - о программе ╞");
      // Both forms of the Esc label end two columns before the right corner: 7 characters from
      // right - 8, or 9 characters from right - 10 in the about window.
      EXPECT_EQ(rig.text_at(bottom, right - 8, 7), " <Esc> ");
    } else {
      EXPECT_EQ(rig.text_at(bottom, right - 10, 9), " < Esc > ");
    }
    EXPECT_EQ(rig.text_at(w.text_row, w.text_col, length(w.text)), w.text);
    EXPECT_EQ(rig.tk.windows.WinCount(), 1);
  }
}

TEST(HelpWindows, AnyKeyClosesTheWindowAndTheScreenComesBack) {
  // The keys cover plain characters and extended ones, and also F1 and F5, which open windows
  // elsewhere but here must do no more than close the one that is open.
  for (std::string_view key : {"Esc", "\"q\"", "Down", "F1", "F5", "Enter"}) {
    for (const Window& w : kWindows) {
      SCOPED_TRACE(std::string(key) + " " + std::string(w.program) + " " + std::string(w.text));
      ShellRig rig(table_of(w.program), key);
      // On a blank page a window that restored too little could go unnoticed; over a pattern, a
      // cell not put back differs, the cells under the shadow included.
      rig.fill_pattern();
      const test_support::Page before = rig.page();
      ASSERT_EQ(rig.run([&] { (rig.shell.*w.handler)(); }), Outcome::kReturned);
      EXPECT_EQ(rig.page(), before);
      EXPECT_EQ(rig.tk.windows.WinCount(), 0);
    }
  }
}

// In transient_analysis the closing key is read into the results table's LastKey; the results
// help empties it, so that the key neither pages nor leaves the table.
TEST(HelpWindows, ResultsHelpLeavesNoKeyForTheTable) {
  struct Case {
    Handler handler;
    platform::KeyString left;
  };
  // PgDn is a key with a meaning in the results table, so leaving it behind there would turn a
  // page. The other two windows keep it in the variable.
  const Case cases[] = {
      {&shell::Shell::HELPRESULTS, ""},
      {&shell::Shell::HELPMAIN, platform::extended_key(platform::scan::kPgDn)},
      {&shell::Shell::ABOUTBOX, platform::extended_key(platform::scan::kPgDn)},
  };
  for (const Case& c : cases) {
    ShellRig rig(programs::kTransientAnalysisTable, "PgDn");
    // The start value is neither empty nor a key of the script, so a handler that never touched
    // the variable would be noticed.
    std::string LastKey = "old";
    // The shell writes to this string later, during the handler, so the call must come first and
    // the string must live until the handler has returned.
    rig.shell.UseKeyVariable(LastKey);
    ASSERT_EQ(rig.run([&] { (rig.shell.*c.handler)(); }), Outcome::kReturned);
    EXPECT_EQ(LastKey, c.left);
  }
}

TEST(HelpWindows, TransientAnalysisHasNoCalculatorHelp) {
  ShellRig rig(programs::kTransientAnalysisTable, "\"q\"");
  rig.fill_pattern();
  const test_support::Page before = rig.page();
  ASSERT_EQ(rig.run([&] { rig.shell.HELPCALC(); }), Outcome::kReturned);
  EXPECT_EQ(rig.page(), before);
  // This is what tells "no window" from "window opened and closed": a window would have taken the
  // "q" and restored the page, and the checks above would pass just the same.
  EXPECT_EQ(rig.frontend.keys_left(), 1u);
}

}  // namespace
