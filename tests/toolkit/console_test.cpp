// Text output, cursor, colours and the graphics screen of the console.
#include "toolkit/console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/adapter.h"
#include "platform/font.h"
#include "platform/headless/headless_frontend.h"
#include "platform/palette.h"

namespace {

using platform::Adapter;

// A console on a fresh adapter, with no keys to read.
struct Rig {
  // Rows and columns count from 1, as in the console calls. A row past 25 is accepted too, which
  // is how the tests read cells behind the visible page.
  static int Index(int row, int col) { return platform::cell_index(row, col); }

  // The cells are read by linear index, so a length that runs past column 80 goes on in the next
  // row: Text(3, 78, 5) covers columns 78 to 80 of row 3 and 1 to 2 of row 4.
  std::string Text(int row, int col, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i) {
      text += static_cast<char>(platform::cell_code(adapter.cell(Index(row, col) + i)));
    }
    return text;
  }
  int Attr(int row, int col) const {
    return platform::cell_attribute(adapter.cell(Index(row, col)));
  }

  // Scans the whole screen, so a stray pixel fails a comparison just as a missing one does. A set
  // makes the result independent of the order in which the pixels were drawn.
  std::set<std::pair<int, int>> LitPixels() const {
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < Adapter::kGraphicsHeight; ++y) {
      for (int x = 0; x < Adapter::kGraphicsWidth; ++x) {
        if (adapter.pixel(x, y) != 0) lit.insert({x, y});
      }
    }
    return lit;
  }

  // Members are initialised in the order they are declared, and the console is built from the
  // other two, so it has to stay last.
  Adapter adapter;
  platform::HeadlessFrontend frontend{{}};
  toolkit::Console console{adapter, frontend};
};

// Deriving from Rig lets the tests use its members directly, while a test that needs a second,
// empty screen can still create a Rig of its own.
class ConsoleTest : public ::testing::Test, public Rig {};

TEST_F(ConsoleTest, StartsLightGreyOnBlackInTextMode) {
  EXPECT_EQ(console.ScreenMode(), 0);
  EXPECT_EQ(console.TextFg(), 7);
  EXPECT_EQ(console.TextBg(), 0);
  console.WriteText("a");
  // The high byte is the attribute, background 0 and foreground 7, and the low byte is the
  // character code, 0x61 for "a".
  EXPECT_EQ(adapter.cell(0), 0x0761);
}

TEST_F(ConsoleTest, ColoursMakeTheAttribute) {
  const struct {
    std::optional<int> fg, bg;
    int attr;
  } cases[] = {
      {15, 1, 0x1F},           {14, 8, 0x0E},  // only the low three bits of the background count
      {20, 3, 0xB4},                           // 16 to 31 blink
      {std::nullopt, 4, 0xC4},                 // an omitted colour keeps its value
      {0, std::nullopt, 0x40}, {31, 7, 0xFF},
  };
  // The rows share one console and depend on their order, because an omitted colour comes from the
  // row before. Colours 20 and 3 give blink 0x80, background 0x30 and foreground 4, so 0xB4;
  // changing only the background to 4 then gives 0xC4.
  for (const auto& c : cases) {
    console.SetColors(c.fg, c.bg);
    console.Locate(1, 1);
    console.WriteText("x");
    EXPECT_EQ(Attr(1, 1), c.attr) << (c.fg ? *c.fg : -1) << "/" << (c.bg ? *c.bg : -1);
  }
}

TEST_F(ConsoleTest, ClearScreenUsesTheCurrentColoursAndHomesTheCursor) {
  console.Locate(10, 20);
  console.SetColors(14, 1);
  console.ClearScreen();
  // 0x1E is background 1 with foreground 14, and 0x20 is a space: cleared cells take the new
  // colours, not the default ones.
  for (int i = 0; i < Adapter::kPageCells; ++i) ASSERT_EQ(adapter.cell(i), 0x1E20) << i;
  EXPECT_EQ(adapter.cell(Adapter::kPageCells), Adapter::kBlankCell);  // memory not shown stays
  EXPECT_EQ(console.CursorRow(), 1);
  EXPECT_EQ(console.CursorCol(), 1);
}

TEST_F(ConsoleTest, LocateMovesTheCursorAndKeepsOmittedParts) {
  console.Locate(5, 7, 0);
  EXPECT_EQ(std::make_pair(console.CursorRow(), console.CursorCol()), std::make_pair(5, 7));
  EXPECT_FALSE(adapter.cursor.visible);
  console.Locate(std::nullopt, 12);
  EXPECT_EQ(std::make_pair(console.CursorRow(), console.CursorCol()), std::make_pair(5, 12));
  console.Locate(9, std::nullopt, 1);
  EXPECT_EQ(std::make_pair(console.CursorRow(), console.CursorCol()), std::make_pair(9, 12));
  EXPECT_TRUE(adapter.cursor.visible);
  // Each coordinate is limited separately: row 40 becomes 25 and column -3 becomes 1.
  console.Locate(40, -3);  // off the screen: its nearest edge
  EXPECT_EQ(std::make_pair(console.CursorRow(), console.CursorCol()), std::make_pair(25, 1));
}

TEST_F(ConsoleTest, WriteTextAdvancesTheCursorAndWrapsToTheNextRow) {
  console.Locate(3, 78);
  console.WriteText("abcde");
  EXPECT_EQ(Text(3, 78, 5), "abcde");
  // "abc" fills columns 78 to 80 of row 3 and "de" columns 1 and 2 of row 4, which leaves the
  // cursor at column 3.
  EXPECT_EQ(std::make_pair(console.CursorRow(), console.CursorCol()), std::make_pair(4, 3));
  console.NewLine();
  EXPECT_EQ(std::make_pair(console.CursorRow(), console.CursorCol()), std::make_pair(5, 1));
  console.WriteNumber("##.#", 2.25f);
  // The half is rounded away from zero, 2.25 to 2.3, and the result is padded on the left to the
  // four positions of the template.
  EXPECT_EQ(Text(5, 1, 4), " 2.3");
}

TEST_F(ConsoleTest, TheLastCellOfTheScreenDoesNotScroll) {
  console.Locate(24, 1);
  console.WriteText("row 24");
  console.Locate(25, 1);
  const std::string full(80, '=');
  console.WriteText(full);
  EXPECT_EQ(Text(24, 1, 6), "row 24");
  EXPECT_EQ(Text(25, 1, 80), full);
  // After a full last row the reported cursor stays on the last cell and is not moved to a row 26
  // or back to column 1.
  EXPECT_EQ(std::make_pair(console.CursorRow(), console.CursorCol()), std::make_pair(25, 80));
  // Further text goes on into the memory past the page, never onto the screen.
  console.WriteText("more");
  console.NewLine();
  console.WriteText("and more");
  // The writing position runs on behind the reported cursor: the text starts in column 1 of row
  // 26, and NewLine takes it to row 27.
  EXPECT_EQ(Text(26, 1, 4), "more");
  EXPECT_EQ(Text(27, 1, 8), "and more");
  EXPECT_EQ(Text(24, 1, 6), "row 24");
  EXPECT_EQ(Text(25, 1, 80), full);
  EXPECT_EQ(std::make_pair(console.CursorRow(), console.CursorCol()), std::make_pair(25, 80));
}

TEST_F(ConsoleTest, TextPastTheEndOfTextMemoryIsDropped) {
  console.Locate(25, 1);
  // 300 strings of 80 characters are 24000 cells, enough to run over the end of text memory. The
  // blank first cell checked below shows that the surplus does not wrap round to the start.
  for (int i = 0; i < 300; ++i) console.WriteText(std::string(80, 'z'));
  EXPECT_EQ(platform::cell_code(adapter.cell(Adapter::kTextCells - 1)), 'z');
  EXPECT_EQ(Text(1, 1, 1), " ");
}

TEST_F(ConsoleTest, GraphicsModeSetsThePaletteFromTheBackground) {
  console.SetScreenMode(11);
  EXPECT_TRUE(adapter.in_graphics_mode());
  console.SetColors(1, 8);
  // Here the background number picks the colour of palette entry 0 and all of 8 counts, whereas a
  // text attribute would keep only its low three bits and give 0.
  EXPECT_EQ(adapter.graphics_palette()[0], platform::kVgaPalette[8]);
  EXPECT_EQ(adapter.graphics_palette()[1], 0xFFFFFFu);
  console.SetColors(std::nullopt, 1);
  EXPECT_EQ(adapter.graphics_palette()[0], platform::kVgaPalette[1]);
  console.SetScreenMode(0);
  EXPECT_EQ(adapter.mode(), 0);
  console.SetScreenMode(12);  // no such mode on this adapter
  EXPECT_EQ(adapter.mode(), 0);
}

TEST_F(ConsoleTest, TextInGraphicsModeIsDrawnWithTheFontOnA30RowGrid) {
  console.SetScreenMode(11);
  console.SetColors(1, 8);
  console.DrawLine(0, 470, 639, 470);  // a line through the cells of row 30
  console.Locate(30, 80);
  console.WriteText("A");
  // Row 30 starts at y = 29 * 16 = 464 and column 80 at x = 79 * 8 = 632, the origin of the cell
  // compared below.
  const platform::Glyph& glyph = platform::vga_font()['A'];
  for (int line = 0; line < 16; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      // The highest bit of a glyph byte is the leftmost pixel. Clear bits are expected as 0 even
      // on y = 470, so the text must overwrite the line inside its cell.
      const int expected = glyph[static_cast<std::size_t>(line)] & (0x80 >> bit) ? 1 : 0;
      ASSERT_EQ(adapter.pixel(632 + bit, 464 + line), expected) << line << "," << bit;
    }
  }
  EXPECT_EQ(adapter.pixel(631, 470), 1);  // next to the cell the line stays
  // Writing into the last cell of the grid neither scrolls nor moves the cursor to another row.
  EXPECT_EQ(console.CursorRow(), 30);
  // Colour 0 writes the glyph in the background colour: the cell is wiped.
  console.SetColors(0);
  console.Locate(30, 80);
  console.WriteText("A");
  for (int line = 0; line < 16; ++line) {
    for (int bit = 0; bit < 8; ++bit) ASSERT_EQ(adapter.pixel(632 + bit, 464 + line), 0);
  }
}

TEST_F(ConsoleTest, LinesIncludeBothEndsAndRoundTheirCoordinatesHalfToEven) {
  using Pixels = std::set<std::pair<int, int>>;
  const struct {
    double x1, y1, x2, y2;
    Pixels pixels;
  } cases[] = {
      {3, 4, 3, 4, {{3, 4}}},
      {1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {4, 1, 1, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {2, 5, 2, 2, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {0, 0, 1, 5, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 5}}},
      {0.5, 1.5, 2.5, 2.5, {{0, 2}, {1, 2}, {2, 2}}},  // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2
      {-2, 0, 1, 0, {{0, 0}, {1, 0}}},                 // clipped at the edge
      {637, 478, 642, 483, {{637, 478}, {638, 479}}},
  };
  // Only the end points round half to even. Between them a half goes up here: from (0, 0) to (4,
  // 2) the ideal y at x = 1 is 0.5 and at x = 3 is 1.5, drawn as 1 and 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " " + std::to_string(c.x2) +
                 "," + std::to_string(c.y2));
    // Pixels stay lit from one line to the next, so each case needs an empty screen.
    Rig fresh;
    fresh.console.SetScreenMode(11);
    fresh.console.DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(fresh.LitPixels(), c.pixels);
  }
}

TEST_F(ConsoleTest, LongLinesAreClippedToTheScreenPixelForPixel) {
  console.SetScreenMode(11);
  // Slope 1/2 from far off the screen: one pixel in each column, on the rounded ideal line.
  console.DrawLine(-1000, -500, 2000, 1000);
  std::set<std::pair<int, int>> expected;
  // The ideal line is y = x / 2, and the integer division rounds its halves up: x = 1 gives 1, x =
  // 2 gives 1 and x = 639 gives 320.
  for (int x = 0; x < 640; ++x) expected.insert({x, (x + 1) / 2});
  EXPECT_EQ(LitPixels(), expected);

  // Lines of any length finish at once; a line that misses the screen draws nothing.
  Rig far;
  // Only the first of the three lines may leave pixels, the whole of row 5. The second lies far to
  // the left of the screen and the third has an end that is not a number.
  far.console.SetScreenMode(11);
  far.console.DrawLine(-1e300, 5, 1e300, 5);
  far.console.DrawLine(-1e12, -1e12, -1e12, 1e12);
  far.console.DrawLine(0, 0, std::nan(""), 5);
  std::set<std::pair<int, int>> row5;
  for (int x = 0; x < 640; ++x) row5.insert({x, 5});
  EXPECT_EQ(far.LitPixels(), row5);
}

TEST_F(ConsoleTest, PixelsAndLinesToContinueFromTheLastPointDrawn) {
  console.SetScreenMode(11);
  console.SetPixel(10, 10);
  console.DrawLineTo(12, 10);
  console.SetPixel(-5, 20);  // clipped, but still the last point
  // The line starts at the unclipped x = -5 and only its visible part, x = 0 and 1, is lit. Had
  // the clipped pixel not been remembered, the line would start from (12, 10).
  console.DrawLineTo(1, 20);
  console.DrawLine(30, 30, 30, 31);
  // DrawLine leaves its second end, (30, 31), as the last point, so this adds just (31, 31).
  console.DrawLineTo(31, 31);
  EXPECT_EQ(LitPixels(),
            (std::set<std::pair<int, int>>{
                {10, 10}, {11, 10}, {12, 10}, {0, 20}, {1, 20}, {30, 30}, {30, 31}, {31, 31}}));
  // Drawing in colour 0 puts the background back.
  console.SetColors(0);
  console.DrawLine(0, 20, 1, 20);
  EXPECT_EQ(adapter.pixel(0, 20), 0);
  EXPECT_EQ(adapter.pixel(1, 20), 0);
}

TEST_F(ConsoleTest, GraphicsCallsDoNothingInTextMode) {
  // The generation is compared as well as a pixel, to catch a change that the pixel alone would
  // not show. Pixel (5, 5) is on the diagonal and is also the target of SetPixel.
  const std::uint64_t before = adapter.generation();
  console.DrawLine(0, 0, 100, 100);
  console.SetPixel(5, 5);
  EXPECT_EQ(adapter.generation(), before);
  EXPECT_EQ(adapter.pixel(5, 5), 0);
}

}  // namespace
