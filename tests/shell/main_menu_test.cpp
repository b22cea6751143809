// Both programs run from start-up with a key script: the main menu, its keys, the function keys
// over the menu and over each other, the "not all data" box and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "programs/signal_synthesis.h"
#include "programs/transient_analysis.h"
#include "tests/support/headless_run.h"
#include "tests/support/page_text.h"
#include "tests/support/toolkit_rig.h"

namespace {

using test_support::HeadlessRun;
using test_support::Page;
using test_support::row_text;

// Holds what differs between the two programs, so that one test body can loop over both.
struct Program {
  std::string_view name;
  platform::ProgramBody body;
  // The top border is on row 10 and the items start on row 11, so the number of items is
  // menu_bottom - 11: 16 gives five, 14 gives three. A menu that gains an item needs this value
  // raised.
  int menu_bottom;  // last row of the menu window
};
const Program kSynthesis{"signal_synthesis", programs::run_signal_synthesis, 16};
const Program kTransient{"transient_analysis", programs::run_transient_analysis, 14};

// A script that runs out before the program ends leaves the run with ended false and the screen as
// it stood, which is how the tests look at an open menu or window. An empty script therefore shows
// the start-up screen.
HeadlessRun run(const Program& program, std::string_view script) {
  return test_support::run_headless(program.body, script);
}

// The length counts screen cells, not bytes of the UTF-8 text it is compared with; for Cyrillic
// the two differ, hence length() below.
std::string text_at(const HeadlessRun& run, int row, int col, int length) {
  return test_support::text_of_cells(*run.adapter, row, col, length);
}

int length(std::string_view utf8) {
  int count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
  // characters: "Ввод данных " is 22 bytes but 12 screen cells.
  for (char ch : utf8) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return count;
}

// Copies the cells out of the adapter, so the page stays usable after its run is gone and two runs
// can be compared as whole screens.
Page page_of(const HeadlessRun& run) {
  Page page;
  for (int i = 0; i < platform::Adapter::kPageCells; ++i)
    page[static_cast<std::size_t>(i)] = run.adapter->cell(i);
  return page;
}

// The menu item whose row carries the highlight bar, or 0.
int highlighted(const HeadlessRun& run, const Program& program) {
  // A second highlighted row turns the result into -1, and it stays -1 for further ones. A bar
  // left behind on the old item thus fails the comparison instead of passing as the first match.
  int found = 0;
  for (int item = 1; item <= program.menu_bottom - 11; ++item)
    if (test_support::attr_at(run, 10 + item, 21) == 0x70) found = found ? -1 : item;
  return found;
}

TEST(MainMenu, StandsAtItsPlaceUnderTheBarsOfModeZero) {
  struct Item {
    int col;
    std::string_view text;
  };
  struct Case {
    const Program& program;
    std::vector<Item> items;
  };
  const Case cases[] = {
      {kSynthesis,
       {{31, "Ввод спектра сигнала"},
        {32, "Вывод результатов "},
        {32, "Построение графика"},
        {27, "Калькулятор комплексных чисел"},
        {36, "Выход в DOS"}}},
      {kTransient, {{35, "Ввод данных "}, {32, "Вывод результатов "}, {35, "Выход в DOS "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program.name));
    const HeadlessRun menu = run(c.program, "");
    EXPECT_FALSE(menu.ended);
    const int bottom = c.program.menu_bottom;
    EXPECT_EQ(text_at(menu, 10, 20, 42), "╔═══════════╡  Что делать ?  ╞═══════════╗");
    EXPECT_EQ(text_at(menu, bottom, 20, 1), "╚");
    EXPECT_EQ(text_at(menu, bottom, 61, 1), "╝");
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const int row = 11 + static_cast<int>(i);
      const Item& item = c.items[i];
      // The blank cell before the text pins its starting column; the text check alone would not
      // notice an extra character to its left.
      EXPECT_EQ(text_at(menu, row, item.col - 1, 1), " ") << row;
      EXPECT_EQ(text_at(menu, row, item.col, length(item.text)), item.text) << row;
    }
    // The highlight covers the interior of item 1; the window is bright white on magenta.
    for (int col = 21; col <= 60; ++col) EXPECT_EQ(test_support::attr_at(menu, 11, col), 0x70);
    EXPECT_EQ(test_support::attr_at(menu, 11, 20), 0x5F);
    EXPECT_EQ(test_support::attr_at(menu, 12, 21), 0x5F);
    // The shadow: columns 62 and 63 beside the window, and the row below from column 22.
    for (int row = 11; row <= bottom; ++row) {
      // The shadow falls one row down and two columns right of the window, whose right border is
      // column 61.
      EXPECT_EQ(test_support::attr_at(menu, row, 62), 0) << row;
      EXPECT_EQ(test_support::attr_at(menu, row, 63), 0) << row;
    }
    for (int col = 22; col <= 63; ++col) EXPECT_EQ(test_support::attr_at(menu, bottom + 1, col), 0);
    // This cell and the one at row 10, column 62 lie just outside the shadow's offset corners and
    // must keep the blue background, so a shadow drawn too wide or too high is caught.
    EXPECT_EQ(test_support::attr_at(menu, bottom + 1, 21), 0x1F);
    EXPECT_EQ(test_support::attr_at(menu, 10, 62), 0x1F);
    // The bars of mode 0.
    EXPECT_EQ(text_at(menu, 1, 1, 13), "  F1-ПОМОЩЬ  ");
    EXPECT_EQ(text_at(menu, 25, 23, 36), "В Ы Б О Р    Р О Д А     Р А Б О Т Ы");
    EXPECT_EQ(test_support::attr_at(menu, 25, 1), 0x60);
    EXPECT_FALSE(menu.adapter->cursor.visible);
  }
}

TEST(MainMenu, KeysMoveTheHighlightAndWrapAround) {
  struct Case {
    std::string_view script;
    int item;  // in the five items of signal_synthesis
  };
  // Digits and signs act like the arrows: 2, 6 and + go forward, 8, 4 and - go back. P, M, H and K
  // have codes 80, 77, 72 and 75, the scan codes of Down, Right, Up and Left. The last script
  // holds keys that must not move the bar; lower-case "p" is among them because its code differs
  // from that of "P".
  const Case cases[] = {
      {"", 1},      {"Down", 2},  {"Up", 5},    {"Down Down Down Down Down", 1},
      {"Right", 2}, {"Left", 5},  {"\"2\"", 2}, {"\"8\"", 5},
      {"\"6\"", 2}, {"\"4\"", 5}, {"\"+\"", 2}, {"\"-\"", 5},
      {"\"P\"", 2},  // the letters whose codes are the arrows' scan codes
      {"\"M\"", 2}, {"\"H\"", 5}, {"\"K\"", 5}, {"\"p\" \"x\" Tab PgDn", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script));
    EXPECT_EQ(highlighted(run(kSynthesis, c.script), kSynthesis), c.item);
  }
  // The same wrap with three items: Up from item 1 lands on 3, and three Downs return to 1.
  EXPECT_EQ(highlighted(run(kTransient, "Up"), kTransient), 3);
  EXPECT_EQ(highlighted(run(kTransient, "Down Down Down"), kTransient), 1);
}

TEST(MainMenu, EscRedrawsTheScreenWithTheFirstItemHighlighted) {
  for (const Program* program : {&kSynthesis, &kTransient}) {
    SCOPED_TRACE(std::string(program->name));
    // Comparing whole pages also catches leftovers of the old highlight, which a check of the
    // highlighted item alone could miss.
    EXPECT_EQ(page_of(run(*program, "Down Down Esc")), page_of(run(*program, "")));
  }
}

// The function keys open their windows over the menu and over each other; each closes with any
// key, its own included, and the screen under it comes back.
TEST(MainMenu, HelpAndAboutOverTheMenuAndOverEachOther) {
  for (const Program* program : {&kSynthesis, &kTransient}) {
    SCOPED_TRACE(std::string(program->name));
    const Page menu = page_of(run(*program, ""));
    const HeadlessRun help = run(*program, "F1");
    EXPECT_EQ(text_at(help, 5, 27, 23), "═╡   Что  делать ...  ╞");
    const HeadlessRun about = run(*program, "F5");
    EXPECT_EQ(text_at(about, 5, 11, 1), "┌");
    const HeadlessRun about_over_help = run(*program, "F1 F5");
    EXPECT_EQ(text_at(about_over_help, 5, 11, 1), "┌");
    // The left edge of the help window at column 4 stays visible beside the about window, which
    // starts at column 11, so both frames can be seen at once.
    EXPECT_EQ(text_at(about_over_help, 5, 4, 1), "╔");
    const HeadlessRun help_over_about = run(*program, "F5 F1");
    EXPECT_EQ(text_at(help_over_about, 5, 27, 23), "═╡   Что  делать ...  ╞");

    struct Case {
      std::string_view script;
      // This is a reference, so the pages in the table are named locals that live as long as the
      // loop using them.
      const Page& page;
    };
    const Page help_page = page_of(help);
    const Page about_page = page_of(about);
    const Case cases[] = {
        {"F1 \"q\"", menu},
        {"F1 F1", menu},
        {"F1 Down", menu},
        {"F1 Esc", menu},
        {"F5 F5", menu},
        {"F5 Enter", menu},
        {"F1 F5 \"q\"", help_page},
        {"F5 F1 \"q\"", about_page},
        {"F1 F5 \"q\" \"q\"", menu},
        {"F1 \"q\" F1", help_page},
        {"F5 \"q\" F5", about_page},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.script));
      const HeadlessRun after = run(*program, c.script);
      EXPECT_EQ(page_of(after), c.page);
      // With no keys left over, the closing key is known to have been read; "F1 F1" matching the
      // menu then means that the second F1 closed the window without opening it again.
      EXPECT_EQ(after.keys_left, 0u);
    }
  }
}

TEST(MainMenu, ResultsWithoutDataShowTheNoDataBox) {
  struct Case {
    const Program& program;
    std::string_view choose;
    // The item expected to carry the highlight once the box is closed.
    int item;
  };
  const Case cases[] = {
      {kSynthesis, "Down Enter", 2},
      {kSynthesis, "Down Down Enter", 3},
      {kTransient, "Down Enter", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program.name) + " " + std::string(c.choose));
    const HeadlessRun box = run(c.program, c.choose);
    // The status bar switches to the error text while the box waits; the check of row 1 further
    // down shows that the title bar is still there.
    EXPECT_EQ(text_at(box, 25, 32, 11), "О Ш И Б К А");
    EXPECT_EQ(
        test_support::page_text(*box.adapter, {.top = 11, .left = 24, .bottom = 15, .right = 51}),
        test_support::page_literal(R"(
╔══════════════════════════╗
║                          ║
║  Не все данные введены!  ║
║                          ║
╚════════════════ < Esc > ═╝
)"));
    // Row 13, column 27 is the first letter of the message, yellow on red.
    EXPECT_EQ(test_support::attr_at(box, 13, 27), 0x4E);
    EXPECT_EQ(text_at(box, 1, 1, 13), "  F1-ПОМОЩЬ  ");

    // Any key closes it, and the menu comes back on the item just used.
    const HeadlessRun back = run(c.program, std::string(c.choose) + " \"q\"");
    // Unlike Esc in the menu, which returns the bar to item 1, closing the box keeps the chosen
    // item.
    EXPECT_EQ(highlighted(back, c.program), c.item);
    EXPECT_EQ(text_at(back, 10, 31, 19), "═╡  Что делать ?  ╞");
  }
}

TEST(MainMenu, F10AndTheLastItemEndTheProgramWithTheCreditLine) {
  struct Case {
    const Program& program;
    std::string_view script;
  };
  // F10 works from the menu and from inside the help or about window, where one press ends the
  // program instead of only closing the window. Up Enter reaches the exit item by wrapping from
  // item 1 to the last.
  const Case cases[] = {
      {kSynthesis, "F10"},
      {kSynthesis, "Up Enter"},
      {kSynthesis, "F1 F10"},
      {kSynthesis, "Down Enter F10 \"q\""},  // F10 during the box's wait acts after it
      {kTransient, "F10"},
      {kTransient, "Up Enter"},
      {kTransient, "F5 F10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program.name) + " " + std::string(c.script));
    const HeadlessRun end = run(c.program, c.script);
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.keys_left, 0u);
    EXPECT_EQ(end.adapter->mode(), 0);
    EXPECT_EQ(row_text(end, 1), std::string(80, ' '));
    const std::string credit = row_text(end, 2);
    EXPECT_NE(credit, std::string(80, ' '));
    // Each program has its own version text, so a credit line taken from the other program fails
    // here.
    EXPECT_NE(credit.find(c.program.name == "signal_synthesis" ? "версия 1.1" : "версия 2.1"),
              std::string::npos);
    // Column 80 was part of the coloured bars on rows 1 and 25, so bright white on black there
    // shows that their colours were cleared along with the text.
    for (int row : {1, 2, 25}) EXPECT_EQ(test_support::attr_at(end, row, 80), 0x0F) << row;
    for (int row = 3; row <= 25; ++row) EXPECT_EQ(row_text(end, row), std::string(80, ' '));
  }
  // F10 during the box's wait does not close the box.
  EXPECT_FALSE(run(kSynthesis, "Down Enter F10").ended);
}

}  // namespace
