#include "toolkit/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "tests/support/toolkit_rig.h"

namespace {

using namespace platform::literals;
using platform::extended_key;
using platform::KeyString;
using platform::ordinary_key;
using test_support::Page;
using test_support::ToolkitRig;

TEST(ColorAttr, BuildsTheAttributeByte) {
  struct Case {
    int fg, bg, attr;
  };
  const Case cases[] = {{15, 5, 95},  {0, 7, 112}, {14, 5, 94},  {14, 4, 78},
                        {0, 3, 48},   {15, 2, 47}, {18, 1, 146}, {31, 7, 255},
                        {16, 0, 128}, {0, 0, 0},   {7, 0, 7}};
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::COLORATTR(c.fg, c.bg), c.attr) << c.fg << "/" << c.bg;
}

constexpr int kAttr = 95;     // bright white on magenta
constexpr int kHiAttr = 112;  // black on light grey
constexpr int kRow = 8, kCol = 21, kWidth = 40;

const KeyString kUp = extended_key(platform::scan::kUp);
const KeyString kDown = extended_key(platform::scan::kDown);
const KeyString kLeft = extended_key(platform::scan::kLeft);
const KeyString kRight = extended_key(platform::scan::kRight);
const KeyString kEnter = ordinary_key(platform::code::kEnter);
const KeyString kEsc = ordinary_key(platform::code::kEsc);
KeyString key(char c) {
  return ordinary_key(static_cast<std::uint8_t>(c));
}

// A five-item menu like the main menus: rows 8 to 14, columns 21 to 60, shadow on the right.
void set_up_menu(toolkit::MenuGlobals& g, int count = 5) {
  const std::string_view items[] = {
      "",          "Первый"_cp,  "Второй"_cp,  "Третий"_cp,  "Четвёртый"_cp, "Пятый"_cp,
      "Шестой"_cp, "Седьмой"_cp, "Восьмой"_cp, "Девятый"_cp, "Десятый"_cp};
  for (std::size_t i = 0; i < g.MenuItem.size(); ++i) g.MenuItem[i] = std::string(items[i]);
  g.MenuCount = count;
  g.MenuTitle = "═╡ Меню ╞"_cp;
  g.MenuRow = kRow;
  g.MenuCol = kCol;
  g.MenuWidth = kWidth;
  g.MenuAttr = kAttr;
  g.MenuHiAttr = kHiAttr;
  g.MenuFrame = 2;
  g.MenuShadow = 2;
  g.MenuExplode = 1;
}

// Runs the menu until the script is used up while it waits; the menu is then on the screen.
void run_until_waiting(ToolkitRig& rig) {
  EXPECT_THROW(rig.tk.menu.MENUSELECT(), platform::KeysExhausted);
}

// The item whose row carries the highlight, or 0.
int highlighted(const ToolkitRig& rig, int rows) {
  int found = 0;
  for (int row = kRow + 1; row <= kRow + rows; ++row) {
    if (rig.attr_at(row, kCol + 1) == kHiAttr) {
      EXPECT_EQ(found, 0) << "two rows highlighted";
      found = row - kRow;
    }
  }
  return found;
}

TEST(MenuSelect, ShowsFrameTitleItemsAndTheHighlight) {
  ToolkitRig rig;
  set_up_menu(rig.tk.menu.globals);
  run_until_waiting(rig);
  EXPECT_EQ(rig.tk.windows.WinCount(), 1);
  EXPECT_EQ(rig.text_at(kRow, kCol, 1), "╔");
  EXPECT_EQ(rig.text_at(kRow + 6, kCol + kWidth - 1, 1), "╝");
  // The title is centred between columns 21 and 60: (81 / 2) - (9 / 2) = 36.
  EXPECT_EQ(rig.text_at(kRow, 35, 11), "══╡ Меню ╞═");
  // Items are centred between columns 21 and 61: 41 - length / 2.
  EXPECT_EQ(rig.text_at(9, 37, 8), " Первый ");
  EXPECT_EQ(rig.text_at(12, 36, 11), " Четвёртый ");
  EXPECT_EQ(rig.text_at(13, 38, 7), " Пятый ");
  // The highlight covers the whole interior of item 1's row, not the frame.
  for (int col = kCol + 1; col <= kCol + kWidth - 2; ++col) EXPECT_EQ(rig.attr_at(9, col), kHiAttr);
  EXPECT_EQ(rig.attr_at(9, kCol), kAttr);
  EXPECT_EQ(rig.attr_at(9, kCol + kWidth - 1), kAttr);
  EXPECT_EQ(rig.attr_at(10, kCol + 1), kAttr);
  EXPECT_EQ(highlighted(rig, 5), 1);
  // The shadow to the right and below.
  EXPECT_EQ(rig.adapter.cell(test_support::cell_index(9, 61)), 0x0020);
  EXPECT_EQ(rig.adapter.cell(test_support::cell_index(15, 23)), 0x0020);
}

TEST(MenuSelect, KeysMoveWrapChooseAndLeave) {
  struct Case {
    std::vector<KeyString> keys;
    int choice;
  };
  const Case cases[] = {
      {{kEnter}, 1},
      {{kDown, kEnter}, 2},
      {{kUp, kEnter}, 5},                                // up from the first wraps to the last
      {{kDown, kDown, kDown, kDown, kDown, kEnter}, 1},  // down from the last wraps to the first
      {{kDown, kDown, kUp, kEnter}, 2},
      {{kLeft, kEnter}, 5},
      {{kRight, kEnter}, 2},
      {{key('8'), kEnter}, 5},  // the keypad with Num Lock on
      {{key('4'), kEnter}, 5},
      {{key('2'), kEnter}, 2},
      {{key('6'), kEnter}, 2},
      {{key('-'), kEnter}, 5},
      {{key('+'), kEnter}, 2},
      {{key('H'), kEnter}, 5},  // plain characters with the codes of the arrows
      {{key('K'), kEnter}, 5},
      {{key('P'), kEnter}, 2},
      {{key('M'), kEnter}, 2},
      {{key('p'), key('x'), key(' '), extended_key(60), extended_key(71), kEnter}, 1},
      {{extended_key(13)}, 1},  // an extended key with the code of Enter chooses
      {{kEsc}, 0},
      {{kDown, kDown, kEsc}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.keys));
    ToolkitRig rig(c.keys);
    rig.fill_pattern();
    const Page before = rig.page();
    set_up_menu(rig.tk.menu.globals);
    rig.tk.menu.MENUSELECT();
    EXPECT_EQ(rig.tk.menu.globals.MenuChoice, c.choice);
    EXPECT_EQ(rig.tk.windows.WinCount(), 0);
    EXPECT_EQ(rig.page(), before);  // the screen under the menu is restored exactly
    EXPECT_EQ(rig.frontend.keys_left(), 0u);
  }
}

TEST(MenuSelect, OpensOnTheChoiceLeftByThePreviousMenuOrTheDefault) {
  struct Case {
    int choice, menu_default, highlighted;
  };
  const Case cases[] = {
      {0, 0, 1},
      {0, 4, 4},
      {3, 0, 3},
      {3, 4, 3},
      {5, 1, 5},
      {7, 0, 1},   // beyond the items: wraps as the next key would, no stain below the
                   // menu
      {-2, 0, 5},  // below the items: likewise
      {0, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("MenuChoice " + std::to_string(c.choice) + ", MenuDefault " +
                 std::to_string(c.menu_default));
    ToolkitRig rig({kDown});
    rig.fill_pattern();
    const Page before = rig.page();
    auto& g = rig.tk.menu.globals;
    set_up_menu(g);
    g.MenuChoice = c.choice;
    g.MenuDefault = c.menu_default;
    run_until_waiting(rig);
    EXPECT_EQ(highlighted(rig, 5), c.highlighted % 5 + 1);  // after one Down
    EXPECT_EQ(g.MenuChoice, c.highlighted % 5 + 1);
    // Nothing outside the menu's window and shadow changed.
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        if (row >= kRow && row <= kRow + 7 && col >= kCol && col <= kCol + kWidth + 1) continue;
        const int i = test_support::cell_index(row, col);
        ASSERT_EQ(rig.adapter.cell(i), before[static_cast<std::size_t>(i)]) << row << ", " << col;
      }
    }
  }
}

TEST(MenuSelect, KeepsTheChoiceForTheNextMenu) {
  ToolkitRig rig({kDown, kDown, kEnter, kEnter, kEsc, kEnter});
  auto& g = rig.tk.menu.globals;
  set_up_menu(g);
  rig.tk.menu.MENUSELECT();
  EXPECT_EQ(g.MenuChoice, 3);
  set_up_menu(g, 4);
  rig.tk.menu.MENUSELECT();
  EXPECT_EQ(g.MenuChoice, 3);
  rig.tk.menu.MENUSELECT();
  EXPECT_EQ(g.MenuChoice, 0);
  g.MenuDefault = 2;
  rig.tk.menu.MENUSELECT();  // Esc left 0, so the default is highlighted
  EXPECT_EQ(g.MenuChoice, 2);
}

TEST(MenuSelect, ItemCountOutsideTheTableIsKeptInside) {
  struct Case {
    int count, shown;
  };
  for (const Case& c : {Case{12, 10}, Case{10, 10}, Case{0, 1}, Case{-3, 1}}) {
    SCOPED_TRACE("MenuCount " + std::to_string(c.count));
    ToolkitRig rig({kUp});
    auto& g = rig.tk.menu.globals;
    set_up_menu(g, c.count);
    g.MenuRow = 2;
    run_until_waiting(rig);
    EXPECT_EQ(g.MenuCount, c.count);  // the global itself is left alone
    EXPECT_EQ(g.MenuChoice, c.shown);
    EXPECT_EQ(rig.text_at(2 + c.shown + 1, kCol, 1), "╚");
    EXPECT_EQ(rig.attr_at(2 + c.shown, kCol + 1), kHiAttr);
  }
}

TEST(MenuSelect, RefusedWindowDrawsNothingButStillChooses) {
  ToolkitRig rig({kDown, kDown, kEnter});
  rig.fill_pattern();
  const Page before = rig.page();
  auto& g = rig.tk.menu.globals;
  set_up_menu(g);
  g.MenuRow = 20;  // the window and its shadow would reach row 27
  rig.tk.menu.MENUSELECT();
  EXPECT_EQ(g.MenuChoice, 3);
  EXPECT_EQ(rig.page(), before);
  EXPECT_EQ(rig.tk.windows.WinCount(), 0);
}

TEST(MenuSelect, FunctionKeyHandlerOverTheMenuLeavesItAsItWas) {
  ToolkitRig still({kDown});
  set_up_menu(still.tk.menu.globals);
  run_until_waiting(still);

  ToolkitRig rig({kDown, platform::function_key(1)});
  int calls = 0;
  rig.tk.console.BindKey(1, [&] {
    ++calls;
    rig.tk.windows.MAKEWINDOW(5, 5, 10, 50, 0x4E, 1, 1, 1);
    rig.tk.windows.WPRINT(1, 1, "help"_cp);
    rig.tk.windows.REMOVEWINDOW();
  });
  rig.tk.console.KeyOn(1);
  set_up_menu(rig.tk.menu.globals);
  run_until_waiting(rig);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(rig.tk.windows.WinCount(), 1);
  EXPECT_EQ(rig.page(), still.page());
}

}  // namespace
