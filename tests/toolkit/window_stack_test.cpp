/*
 * Drives the toolkit's window stack against a headless page and compares screen cells, attributes
 * and stack records. The tests open windows with MAKEWINDOW, copy the page before or between
 * openings, and require REMOVEWINDOW to bring back the matching copy, so opens and removes must
 * pair in last-in, first-out order. Each open window holds a record with its save position and a
 * refused flag; a refused window still counts in WinCount, which keeps the pairing intact. Other
 * tests cover box drawing, titles, window-relative text and the growth animation, the last through
 * a frontend that records the page at each step.
 */
#include "toolkit/window_stack.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp866.h"
#include "tests/support/toolkit_rig.h"

namespace {

using namespace platform::literals;
using test_support::cell_index;
using test_support::Page;
using test_support::ToolkitRig;

constexpr int kAttr = 0x1F;  // bright white on blue
// The int extremes feed the refusal cases, where a far edge such as kMax + kMax does not fit in an
// int.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// The order of the fields matters: the case tables fill them by position, and it follows
// MAKEWINDOW's arguments with the attribute left out, because open() supplies kAttr.
struct Geometry {
  int row, col, rows, cols, frame, shadow, growth;
};

std::string describe(const Geometry& g) {
  return "window at (" + std::to_string(g.row) + ", " + std::to_string(g.col) + ") " +
         std::to_string(g.rows) + " x " + std::to_string(g.cols) + " frame " +
         std::to_string(g.frame) + " shadow " + std::to_string(g.shadow) + " growth " +
         std::to_string(g.growth);
}

void open(ToolkitRig& rig, const Geometry& g) {
  rig.tk.windows.MAKEWINDOW(g.row, g.col, g.rows, g.cols, kAttr, g.frame, g.shadow, g.growth);
}

// A part of a page drawn as text: '#' is a black blank (a shadow cell), '.' the light grey blank
// that the screen starts with, anything else its glyph.
std::vector<std::string> picture(const Page& page, int top, int left, int rows, int cols) {
  std::vector<std::string> lines;
  for (int row = top; row < top + rows; ++row) {
    std::string line;
    for (int col = left; col < left + cols; ++col) {
      const std::uint16_t cell = page[static_cast<std::size_t>(cell_index(row, col))];
      // The whole cell is compared, attribute included. A blank in a window drawn with kAttr is
      // therefore neither of the two special blanks and comes out as a plain space, which tells
      // window interior from shadow and from untouched screen.
      if (cell == 0x0020)
        line += '#';
      else if (cell == platform::Adapter::kBlankCell)
        line += '.';
      else
        line +=
            platform::utf8_from_cp866(std::string(1, static_cast<char>(platform::cell_code(cell))));
    }
    lines.push_back(line);
  }
  return lines;
}

// The window covers rows 3 to 6 and columns 5 to 10. Shadow 1 falls two columns to the left and
// one row down (columns 3 to 8 on row 7), shadow 2 the same to the right. The corner cells that
// neither window nor shadow covers must stay as they were.
TEST(WindowStack, DrawsFrameAndShadowAndKeepsTheUncoveredCells) {
  struct Case {
    int shadow;
    std::vector<std::string> expected;  // rows 2 to 8, columns 1 to 14
  };
  // clang-format off
  const Case cases[] = {
      {1, {"..............",
           "....┌────┐....",
           "..##│    │....",
           "..##│    │....",
           "..##└────┘....",
           "..######......",
           ".............."}},
      {2, {"..............",
           "....┌────┐....",
           "....│    │##..",
           "....│    │##..",
           "....└────┘##..",
           "......######..",
           ".............."}},
      {0, {"..............",
           "....┌────┐....",
           "....│    │....",
           "....│    │....",
           "....└────┘....",
           "..............",
           ".............."}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("shadow " + std::to_string(c.shadow));
    ToolkitRig rig;
    rig.tk.windows.MAKEWINDOW(3, 5, 4, 6, kAttr, 1, c.shadow, 0);
    EXPECT_EQ(picture(rig.page(), 2, 1, 7, 14), c.expected);
    EXPECT_EQ(rig.attr_at(3, 5), kAttr);
    EXPECT_EQ(rig.attr_at(5, 7), kAttr);
    EXPECT_EQ(rig.tk.windows.WinCount(), 1);
  }
}

// Several cases touch the screen edges: 24 x 78 at (1, 1) with shadow 2 puts the shadow exactly on
// row 25 and columns 79 and 80, and at column 3 with shadow 1 it starts at column 1. The 1 x 2
// window is too small for a box but is still accepted and must still unwind.
TEST(WindowStack, RemovingRestoresEveryCellUnderTheWindowAndItsShadow) {
  const Geometry cases[] = {
      {10, 20, 7, 42, 2, 2, 0}, {10, 20, 7, 42, 2, 2, 1}, {5, 3, 6, 30, 1, 1, 1},
      {1, 1, 25, 80, 0, 0, 0},  {11, 24, 5, 28, 5, 0, 1}, {2, 10, 3, 3, 3, 1, 0},
      {24, 77, 1, 2, 4, 2, 1},  {1, 1, 24, 78, 4, 2, 1},  {1, 3, 24, 78, 2, 1, 0},
  };
  for (const Geometry& g : cases) {
    SCOPED_TRACE(describe(g));
    ToolkitRig rig;
    rig.fill_pattern();
    const Page before = rig.page();
    open(rig, g);
    // Without this check a refused window would pass the page comparison below for the wrong
    // reason, since it draws nothing.
    EXPECT_FALSE(rig.tk.windows.current().refused);
    rig.tk.windows.REMOVEWINDOW();
    EXPECT_EQ(rig.page(), before);
    EXPECT_EQ(rig.tk.windows.WinCount(), 0);
  }
}

// A save position advances by two elements per saved cell plus one. The saved rectangle includes
// the shadow, one row and two columns more than the window: 7 x 42 becomes 8 x 44, so the second
// record starts at 2 * 352 + 1 = 705, the third at 705 + 264 + 1 = 970 and the next free one at
// 989.
TEST(WindowStack, NestedWindowsTakeTheirSavePositionsAndUnwindInReverse) {
  ToolkitRig rig;
  rig.fill_pattern();
  const Page empty = rig.page();
  auto& windows = rig.tk.windows;
  windows.MAKEWINDOW(10, 20, 7, 42, kAttr, 2, 2, 0);  // saves 8 x 44 cells
  const Page one = rig.page();
  windows.MAKEWINDOW(12, 30, 5, 20, kAttr, 1, 1, 1);  // saves 6 x 22 cells, over the first
  windows.MAKEWINDOW(1, 1, 3, 3, kAttr, 0, 0, 0);     // saves 3 x 3 cells
  EXPECT_EQ(windows.record(1).WinSavePos, 0);
  EXPECT_EQ(windows.record(2).WinSavePos, 2 * 8 * 44 + 1);
  EXPECT_EQ(windows.record(3).WinSavePos, 2 * 8 * 44 + 1 + 2 * 6 * 22 + 1);
  EXPECT_EQ(windows.record(4).WinSavePos, 2 * 8 * 44 + 1 + 2 * 6 * 22 + 1 + 2 * 9 + 1);
  EXPECT_EQ(windows.WinCount(), 3);

  // The 3 x 3 window goes first, then the one at (12, 30), which leaves the first window on top
  // again.
  windows.REMOVEWINDOW();
  windows.REMOVEWINDOW();
  EXPECT_EQ(rig.page(), one);
  EXPECT_EQ(windows.current().WinRow, 10);
  // A window opened in place of a removed one reuses its save position.
  windows.MAKEWINDOW(2, 2, 4, 4, kAttr, 1, 0, 0);
  EXPECT_EQ(windows.record(2).WinSavePos, 2 * 8 * 44 + 1);
  windows.REMOVEWINDOW();
  windows.REMOVEWINDOW();
  EXPECT_EQ(rig.page(), empty);
}

TEST(WindowStack, RemovingWithNoWindowOpenSaysSoAtTheCursor) {
  ToolkitRig rig;
  auto& console = rig.tk.console;
  console.SetColors(14, 1);
  console.Locate(5, 3);
  rig.tk.windows.REMOVEWINDOW();
  EXPECT_EQ(rig.text_at(5, 3, 19), "NO WINDOW TO REMOVE");
  // The attribute is background * 16 + foreground: 1 * 16 + 14 = 0x1E. The message has 19
  // characters, so it runs from column 3 to column 21, and the cursor then moves to the start of
  // the next row.
  EXPECT_EQ(rig.attr_at(5, 3), 0x1E);
  EXPECT_EQ(rig.attr_at(5, 21), 0x1E);
  EXPECT_EQ(console.CursorRow(), 6);
  EXPECT_EQ(console.CursorCol(), 1);
  EXPECT_EQ(rig.tk.windows.WinCount(), 0);
}

TEST(WindowStack, DrawBoxFrameStylesAndBlankRectangles) {
  struct Case {
    int frame;
    std::string corners_and_lines;  // top-left, top, top-right, left, right, bottom-left,
                                    // bottom, bottom-right
  };
  const Case cases[] = {
      {1, "┌─┐││└─┘"}, {2, "╔═╗║║╚═╝"}, {3, "╓─╖║║╙─╜"}, {4, "╒═╕││╘═╛"},
      {5, "◄═╗║║╚═╝"}, {0, "        "}, {6, "        "}, {-1, "        "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    ToolkitRig rig;
    rig.fill_pattern();
    rig.tk.windows.DRAWBOX(4, 10, 4, 6, kAttr, c.frame);
    // The samples are joined in the order of corners_and_lines. The box covers rows 4 to 7 and
    // columns 10 to 15, so row 4 is the top line, row 7 the bottom line and row 6 stands for the
    // sides.
    const std::string drawn = rig.text_at(4, 10, 1) + rig.text_at(4, 12, 1) +
                              rig.text_at(4, 15, 1) + rig.text_at(6, 10, 1) +
                              rig.text_at(6, 15, 1) + rig.text_at(7, 10, 1) +
                              rig.text_at(7, 11, 1) + rig.text_at(7, 15, 1);
    EXPECT_EQ(drawn, c.corners_and_lines);
    EXPECT_EQ(rig.text_at(5, 11, 4), "    ");
    EXPECT_EQ(rig.text_at(6, 11, 4), "    ");
    for (int row = 4; row <= 7; ++row) {
      for (int col = 10; col <= 15; ++col) EXPECT_EQ(rig.attr_at(row, col), kAttr);
    }
    EXPECT_EQ(rig.tk.windows.WinCount(), 0);
  }

  // Boxes of two rows or two columns or fewer draw nothing.
  for (auto [rows, cols] :
       std::initializer_list<std::pair<int, int>>{{2, 10}, {10, 2}, {1, 1}, {0, 5}}) {
    // A fresh rig per size keeps one size's drawing from hiding another's. Both a framed style and
    // the blank style 0 are tried, as the size limit holds for either.
    ToolkitRig rig;
    rig.fill_pattern();
    const Page before = rig.page();
    rig.tk.windows.DRAWBOX(4, 10, rows, cols, kAttr, 2);
    rig.tk.windows.DRAWBOX(4, 10, rows, cols, kAttr, 0);
    EXPECT_EQ(rig.page(), before) << rows << " x " << cols;
  }
}

// Keeps a picture of the page at every step of an animation.
class RecordingFrontend : public platform::HeadlessFrontend {
 public:
  using HeadlessFrontend::HeadlessFrontend;
  // Called once per animation step, after the step is drawn, with the number of cells drawn. The
  // page is copied cell by cell because the adapter goes on changing while the window grows.
  void pace(const platform::Adapter& adapter, int cells) override {
    cells_.push_back(cells);
    Page page;
    for (int i = 0; i < platform::Adapter::kPageCells; ++i)
      page[static_cast<std::size_t>(i)] = adapter.cell(i);
    pages_.push_back(page);
  }
  // The two vectors grow together: entry k of each belongs to the same step.
  std::vector<int> cells_;
  std::vector<Page> pages_;
};
using RecordingRig = test_support::BasicToolkitRig<RecordingFrontend>;

// Each step adds two rows and, at four columns a side, eight columns, and each dimension stops at
// its final size. For 5 x 28 the products are 3 * 8 = 24, 5 * 16 = 80, 5 * 24 = 120 and 5 * 28 =
// 140. In the 7 x 5 case the steps are 3 x 3, 5 x 5 and 7 x 5.
TEST(WindowStack, GrowthAnimationStepsFromTheCentre) {
  struct Case {
    int rows, cols;
    std::vector<int> cells;  // drawn at each step
  };
  const Case cases[] = {
      {5, 28, {24, 80, 120, 140}},  // 3 x 8, 5 x 16, 5 x 24, 5 x 28: four columns a step
      {3, 60, {24, 48, 72, 96, 120, 144, 168, 180}},
      {7, 5, {9, 25, 35}},  // one column a step
      {3, 3, {9}},
      {2, 10, {0, 0}},  // too low for a box: nothing drawn
      {25,
       80,
       {3 * 8, 5 * 16, 7 * 24, 9 * 32, 11 * 40, 13 * 48, 15 * 56, 17 * 64, 19 * 72, 21 * 80,
        23 * 80, 25 * 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
    // A window of 25 rows or 80 columns fits only when it starts at row 1 or column 1; elsewhere
    // it would be refused and nothing would be animated.
    const int row = c.rows == 25 ? 1 : 4;
    const int col = c.cols == 80 ? 1 : 8;
    RecordingRig grown;
    grown.tk.windows.MAKEWINDOW(row, col, c.rows, c.cols, kAttr, 2, 0, 1);
    EXPECT_EQ(grown.frontend.cells_, c.cells);
    // The same window opened without growth gives the reference page: the animation must leave no
    // trace in the final picture.
    ToolkitRig direct;
    direct.tk.windows.MAKEWINDOW(row, col, c.rows, c.cols, kAttr, 2, 0, 0);
    EXPECT_EQ(grown.page(), direct.page());
  }

  // The first step of a 5 x 28 window at (11, 24) is a 3 x 8 box centred on it.
  RecordingRig rig;
  // The window spans columns 24 to 51, so the 8-column box takes 34 to 41, ten columns from either
  // side, on rows 12 to 14. Although the window has shadow 2, the first step shows none.
  rig.tk.windows.MAKEWINDOW(11, 24, 5, 28, kAttr, 1, 2, 1);
  ASSERT_FALSE(rig.frontend.pages_.empty());
  // clang-format off
  const std::vector<std::string> first_step{
      "............",
      "..┌──────┐..",
      "..│      │..",
      "..└──────┘..",
      "............"};
  // clang-format on
  EXPECT_EQ(picture(rig.frontend.pages_.front(), 11, 32, 5, 12), first_step);
}

TEST(WindowStack, TitleWindowWritesAtItsSixPositions) {
  struct Case {
    int pos, row, col;  // row 0: nothing written
  };
  // The title has nine characters. Left titles start two columns in (24 + 2 = 26), right ones end
  // two columns short of the corner at 51 (41 to 49), and centred ones start at (24 + 51) / 2 - 9
  // / 2 = 37 - 4 = 33 in integer division.
  const Case cases[] = {{1, 11, 26}, {2, 11, 33}, {3, 11, 41}, {4, 15, 26},
                        {5, 15, 33}, {6, 15, 41}, {0, 0, 0},   {7, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.pos));
    ToolkitRig rig;
    rig.tk.windows.MAKEWINDOW(11, 24, 5, 28, kAttr, 2, 0, 0);
    const Page before = rig.page();
    rig.tk.windows.TITLEWINDOW(c.pos, " < Esc > "_cp);
    if (c.row == 0) {
      EXPECT_EQ(rig.page(), before);
      continue;
    }
    // Reading one cell more on each side shows that the frame line next to the title is intact.
    EXPECT_EQ(rig.text_at(c.row, c.col - 1, 11), "═ < Esc > ═");
    EXPECT_EQ(rig.attr_at(c.row, c.col), kAttr);
  }
}

TEST(WindowStack, WindowRelativeTextAndCentring) {
  ToolkitRig rig;
  auto& windows = rig.tk.windows;
  windows.MAKEWINDOW(11, 24, 5, 28, kAttr, 2, 0, 0);  // even width
  windows.WPRINT(1, 1, "ab"_cp);
  windows.WPRINT(0, 5, "Ц"_cp);       // r = 0 is the top frame line
  windows.WPRINTC(2, "abcd"_cp);      // (48 + 28) / 2 - 2 = 36
  windows.TITLEWINDOW(5, "abcd"_cp);  // (24 + 51) / 2 - 2 = 35: one column further left
  // Row and column are added to the window's corner: (1, 1) lands at 11 + 1 = 12, 24 + 1 = 25,
  // just inside the left frame line at column 24.
  EXPECT_EQ(rig.text_at(12, 24, 4), "║ab ");
  EXPECT_EQ(rig.text_at(11, 28, 3), "═Ц═");
  EXPECT_EQ(rig.text_at(13, 35, 6), " abcd ");
  EXPECT_EQ(rig.text_at(15, 34, 6), "═abcd═");
  EXPECT_EQ(rig.attr_at(13, 36), kAttr);
  // No clipping: text past the right frame runs on.
  windows.WPRINT(3, 26, "xyz"_cp);
  // Column 24 + 26 = 50 is the last one inside, so "y" replaces the frame at 51 and "z" falls
  // outside the window at 52.
  EXPECT_EQ(rig.text_at(14, 50, 3), "xyz");
}

// Draws into the current window everything a caller might, to show that a refused one takes it.
void write_into_current(ToolkitRig& rig) {
  rig.tk.windows.WPRINT(1, 1, "text"_cp);
  rig.tk.windows.WPRINTC(1, "text"_cp);
  for (int pos = 1; pos <= 6; ++pos) rig.tk.windows.TITLEWINDOW(pos, "title"_cp);
}

// The cases come close to each limit from both sides: 20 + 6 - 1 = 25 is the last row and passes,
// while a shadow adds row 26 and is refused. The extreme values are there because adding a size to
// a position in plain int could overflow, which is undefined behaviour.
TEST(WindowStack, WindowsOutsideTheScreenAreRefusedAndStillPair) {
  struct Case {
    int row, col, rows, cols, shadow;
    bool refused;
  };
  const Case cases[] = {
      {20, 10, 6, 10, 0, false},
      {20, 10, 6, 10, 1, true},  // the shadow row would be row 26
      {5, 71, 5, 10, 0, false},
      {5, 71, 5, 10, 2, true},  // the shadow would pass column 80
      {5, 3, 5, 10, 1, false},
      {5, 2, 5, 10, 1, true},  // the shadow would start at column 0
      {5, 75, 5, 10, 0, true},
      {0, 10, 5, 10, 0, true},
      {5, 0, 5, 10, 0, true},
      {5, 10, 0, 10, 0, true},
      {5, 10, 5, 0, 0, true},
      {5, 10, -3, 10, 2, true},
      {5, 10, 30, 10, 0, true},
      {-32768, -32768, 32767, 32767, 1, true},
      {kMin, kMin, kMax, kMax, 1, true},
      {kMax, kMax, kMax, kMax, 2, true},
  };
  for (const Case& c : cases) {
    for (int growth : {0, 1}) {
      SCOPED_TRACE(describe({c.row, c.col, c.rows, c.cols, 2, c.shadow, growth}));
      ToolkitRig rig;
      rig.fill_pattern();
      // An accepted window underneath gives the refused one something to damage: writes or a
      // removal that reached the wrong record would show up in the page or in WinRow.
      rig.tk.windows.MAKEWINDOW(2, 2, 20, 60, 0x70, 1, 0, 0);
      const Page below = rig.page();
      rig.tk.windows.MAKEWINDOW(c.row, c.col, c.rows, c.cols, kAttr, 2, c.shadow, growth);
      EXPECT_EQ(rig.tk.windows.WinCount(), 2);
      EXPECT_EQ(rig.tk.windows.current().refused, c.refused);
      if (c.refused) {
        write_into_current(rig);
        // Text and titles sent to a refused window are dropped; they do not land in the window
        // below.
        EXPECT_EQ(rig.page(), below);
        // It consumed no save area.
        EXPECT_EQ(rig.tk.windows.record(3).WinSavePos, rig.tk.windows.record(2).WinSavePos);
      }
      rig.tk.windows.REMOVEWINDOW();
      EXPECT_EQ(rig.page(), below);
      EXPECT_EQ(rig.tk.windows.current().WinRow, 2);
    }
  }
}

// Each window saves 4 x 6 = 24 cells and so uses 49 elements; 29 of them take 1421, far from the
// end of the save area, and all positions fit on the screen. So the depth alone causes the
// refusals, from the 30th window on.
TEST(WindowStack, WindowsBeyondTheDepthAreRefusedAndStillPair) {
  ToolkitRig rig;
  rig.fill_pattern();
  const Page empty = rig.page();
  auto& windows = rig.tk.windows;
  // pages[n] is the page with n windows open, starting with the bare page at index 0. Removing
  // window n must therefore give pages[n - 1], also for the refused ones, whose entries are all
  // equal.
  std::vector<Page> pages{empty};
  for (int n = 1; n <= 40; ++n) {
    windows.MAKEWINDOW(1 + n % 20, 1 + n, 3, 4, n, 1, 2, 0);
    EXPECT_EQ(windows.WinCount(), n);
    EXPECT_EQ(windows.current().refused, n >= 30) << "window " << n;
    if (n >= 30) {
      write_into_current(rig);
      EXPECT_EQ(rig.page(), pages.back()) << "window " << n;
    }
    pages.push_back(rig.page());
  }
  for (int n = 40; n >= 1; --n) {
    windows.REMOVEWINDOW();
    EXPECT_EQ(rig.page(), pages[static_cast<std::size_t>(n - 1)]) << "window " << n;
  }
  EXPECT_EQ(windows.WinCount(), 0);
}

TEST(WindowStack, WindowsBeyondTheSaveAreaAreRefusedAndConsumeNothing) {
  ToolkitRig rig;
  rig.fill_pattern();
  const Page empty = rig.page();
  auto& windows = rig.tk.windows;
  // Saving takes one element per cell, but the next position moves on by twice that plus one: 2 *
  // 2000 + 1 = 4001, then 4001 + 2 * 1012 + 1 = 6026.
  windows.MAKEWINDOW(1, 1, 25, 80, kAttr, 2, 0, 0);  // elements 0 to 1999; the next at 4001
  windows.MAKEWINDOW(2, 2, 22, 46, kAttr, 2, 0, 0);  // 4001 to 5012; the next at 6026
  const Page two = rig.page();
  windows.MAKEWINDOW(1, 1, 25, 80, 0x4E, 2, 0, 0);  // would end at 8025
  EXPECT_TRUE(windows.current().refused);
  write_into_current(rig);
  EXPECT_EQ(rig.page(), two);
  windows.MAKEWINDOW(1, 1, 25, 79, 0x4E, 2, 0, 0);  // 6026 to 8000, the last element
  EXPECT_FALSE(windows.current().refused);
  // The position is still 6026, so the refused window before it used up nothing. One column less
  // makes 1975 cells, and 6026 + 1975 - 1 = 8000 just fits.
  EXPECT_EQ(windows.current().WinSavePos, 6026);
  const Page four = rig.page();
  windows.MAKEWINDOW(10, 10, 3, 3, kAttr, 2, 0, 0);  // nothing left
  EXPECT_TRUE(windows.current().refused);
  EXPECT_EQ(rig.page(), four);

  // Five records are open, the third and the fifth refused. This removes the fifth and changes no
  // cell; the next two removals restore the 25 x 79 window's cells and drop the refused third, and
  // the last two restore the real windows.
  windows.REMOVEWINDOW();
  EXPECT_EQ(rig.page(), four);
  windows.REMOVEWINDOW();
  windows.REMOVEWINDOW();
  EXPECT_EQ(rig.page(), two);
  windows.REMOVEWINDOW();
  windows.REMOVEWINDOW();
  EXPECT_EQ(rig.page(), empty);
  EXPECT_EQ(windows.WinCount(), 0);
}

}  // namespace
