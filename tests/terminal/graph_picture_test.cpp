// The graphics screen in a terminal without pixel graphics (braille with readable labels), and how
// the front end finds out which pixel graphics a terminal has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/headless/headless_frontend.h"
#include "platform/terminal/colour_map.h"
#include "platform/terminal/graphics_protocol.h"
#include "platform/terminal/screen_cells.h"
#include "toolkit/console.h"

namespace platform {
namespace {

using namespace platform::literals;

// Rows and columns count from 1, as on the text screen, while the vector counts from 0.
ShownCell at(const std::vector<ShownCell>& cells, int row, int col) {
  return cells[static_cast<std::size_t>(platform::cell_index(row, col))];
}

// A graph like the signal graph: axes, dotted grid, ticks, labels, and a curve through a label.
class GraphPicture : public testing::Test {
 protected:
  // Draws the whole picture before each test, so the tests only read the adapter. The lines, dots
  // and ticks are there as distractions that must not be taken for characters.
  GraphPicture() : console_(adapter_, frontend_) {
    console_.SetScreenMode(11);
    console_.SetColors(1, 8);
    console_.DrawLine(35, 240, 637, 240);
    console_.DrawLine(40, 10, 40, 470);
    for (int x = 85; x <= 625; x += 45)
      for (int y = 30; y <= 450; y += 7) console_.SetPixel(x, y);
    for (int y = 30; y <= 450; y += 42)
      for (int x = 40; x <= 625; x += 9) console_.SetPixel(x, y);
    // Ticks sit on the grid lines: k = 1 gives x = 85 here and y = 30 in the loop below, where the
    // grid starts.
    for (int k = 1; k <= 12; ++k) console_.DrawLine(40 + 45 * k, 233, 40 + 45 * k, 247);
    for (int k = 1; k <= 11; ++k) console_.DrawLine(35, 42 * k - 12, 49, 42 * k - 12);
    write(1, 1, "Aвых"_cp);
    write(3, 2, ".25"_cp);
    write(24, 1, "-.15"_cp);
    write(17, 16, "90"_cp);
    write(17, 79, "X°"_cp);
    write(16, 4, "0"_cp);
    // The curve runs through "90" after the labels were written, as on the real graph.
    console_.DrawLine(110, 250, 140, 272);
    // A second line one pixel lower makes the curve two pixels thick, so it covers more of the
    // digits it crosses.
    console_.DrawLine(110, 251, 140, 273);
    console_.DrawLine(200, 100, 420, 101);  // a long flat stretch, which must not look like "-"
  }
  // Positions are text cells of the graphics screen, 30 rows of 16 pixels, and not the 25 rows the
  // terminal shows.
  void write(int row, int col, std::string_view text) {
    console_.Locate(row, col);
    console_.WriteText(text);
  }

  // The console is built from the adapter and the front end, so both must be declared before it.
  Adapter adapter_;
  HeadlessFrontend frontend_{{}};
  toolkit::Console console_;
};

// Comparing one string of all labels in reading order catches a missed character as well as a
// false one found in the grid or the curve.
TEST_F(GraphPicture, FindsExactlyTheLabels) {
  std::string found;
  for (const GraphicsLabel& label : find_graphics_labels(adapter_))
    found += std::to_string(label.row) + "," + std::to_string(label.col) + ":" +
             utf8_from_cp866(std::string(1, static_cast<char>(label.code))) + " ";
  EXPECT_EQ(found,
            "1,1:A 1,2:в 1,3:ы 1,4:х 3,2:. 3,3:2 3,4:5 16,4:0 17,16:9 17,17:0 17,79:X 17,80:° "
            "24,1:- 24,2:. 24,3:1 24,4:5 ");
}

TEST_F(GraphPicture, BrailleKeepsTheLabelsReadableOnTheirRows) {
  auto cells = braille_cells(adapter_, true);
  auto text = [&](int row, int col, int length) {
    std::u32string out;
    for (int i = 0; i < length; ++i) out += at(cells, row, col + i).glyph;
    return out;
  };
  EXPECT_EQ(text(1, 1, 4), U"Aвых");
  EXPECT_EQ(text(3, 2, 3), U".25");
  // The 30 rows of the graphics screen are squeezed into 25, so a label moves up: row 24 starts at
  // pixel 368, and 368 / 19.2 = 19.17 falls in row 20.
  EXPECT_EQ(text(20, 1, 4), U"-.15");
  EXPECT_EQ(text(14, 16, 2), U"90");
  EXPECT_EQ(text(14, 79, 2), U"X°");
  EXPECT_EQ(text(13, 4, 1), U"0");
  // Drawing colour 1 and background 8 of the graphics palette, as the nearest text colours.
  EXPECT_EQ(at(cells, 1, 1).fg, nearest_vga_colour(adapter_.graphics_palette()[1]));
  // Unlit pixels hold 0, so the background colour is found in palette entry 0, although it was set
  // as colour 8.
  EXPECT_EQ(at(cells, 1, 1).bg, nearest_vga_colour(adapter_.graphics_palette()[0]));
  // Two palette colours may have the same nearest text colour, which would make the labels
  // invisible.
  EXPECT_NE(at(cells, 1, 1).fg, at(cells, 1, 1).bg);
}

TEST(BraillePicture, EveryLitPixelLightsItsDot) {
  struct PixelCase {
    int x, y, row, col;
    char32_t glyph;
  };
  // A cell covers 8 by 19.2 pixels with 2 by 4 dots, so a dot is 4 pixels wide and 4.8 high. Pixel
  // (320, 240) lies in column 320 / 8 + 1 = 41 and dot row 240 / 4.8 = 50, which is row 13, third
  // dot down: 0x2804.
  const PixelCase cases[] = {
      {0, 0, 1, 1, 0x2801},  {3, 4, 1, 1, 0x2801},       {4, 0, 1, 1, 0x2808},
      {0, 5, 1, 1, 0x2802},  {7, 19, 1, 1, 0x2880},      {8, 0, 1, 2, 0x2801},
      {0, 20, 2, 1, 0x2801}, {639, 479, 25, 80, 0x2880}, {320, 240, 13, 41, 0x2804},
  };
  for (const PixelCase& test : cases) {
    Adapter adapter;
    adapter.set_mode(platform::Adapter::kGraphicsMode);
    adapter.set_pixel(test.x, test.y, 1);
    auto cells = braille_cells(adapter, true);
    EXPECT_EQ(at(cells, test.row, test.col).glyph, test.glyph) << test.x << "," << test.y;
    int lit = 0;
    // A cell without lit dots must be a space, not the empty braille pattern, or it would be
    // counted here.
    for (const ShownCell& cell : cells) lit += cell.glyph != U' ';
    EXPECT_EQ(lit, 1);
  }
}

TEST(BraillePicture, TextWrittenOverTheGraphicsScreenShowsAsText) {
  Adapter adapter;
  adapter.set_cell(platform::cell_index(6, 11),
                   platform::make_cell('x', 0x1F));  // on the text page before the graph
  adapter.set_mode(platform::Adapter::kGraphicsMode);
  adapter.set_pixel(80, 80, 1);
  adapter.set_cell(platform::cell_index(11, 21),
                   platform::make_cell(0xDB, 0x4E));  // a window opened over the graph
  auto cells = braille_cells(adapter, true);
  // The attribute 0x4E splits into background 4 and foreground 14, and code 0xDB is the full block
  // in CP866.
  EXPECT_EQ(at(cells, 11, 21), (ShownCell{U'█', 14, 4}));
  // Text that was on the page before graphics mode was entered must stay hidden; only cells
  // changed since then show over the graph.
  EXPECT_EQ(at(cells, 6, 11).glyph, U' ');
}

TEST(GraphicsProtocol, TheTerminalsRepliesDecide) {
  struct ReplyCase {
    std::string reply;
    bool complete;
    GraphicsProtocol protocol;
  };
  // A reply is complete once the device attributes arrive, ending in "c". Attribute 4 means sixel
  // and must match as a whole number, so 44 does not count. An OK to the kitty query wins over
  // sixel, while an error leaves the choice to the attributes.
  const ReplyCase cases[] = {
      {"\x1b[?62;4;9;22c", true, GraphicsProtocol::kSixel},
      {"\x1b[?64;1;2;6;9;15;18;21;22c", true, GraphicsProtocol::kBraille},
      {"\x1b[?1;2c", true, GraphicsProtocol::kBraille},
      {"\x1b[?62;c", true, GraphicsProtocol::kBraille},
      {"\x1b[?62;44c", true, GraphicsProtocol::kBraille},
      {"\x1b_Gi=31;OK\x1b\\\x1b[?62;c", true, GraphicsProtocol::kKitty},
      {"\x1b_Gi=31;OK\x1b\\\x1b[?62;4c", true, GraphicsProtocol::kKitty},
      {"\x1b_Gi=31;ENOTSUPPORTED:x\x1b\\\x1b[?62;4c", true, GraphicsProtocol::kSixel},
      {"ab\x1b[A\x1b[?4c", true, GraphicsProtocol::kSixel},  // keys typed meanwhile
      {"\x1b_Gi=31;OK\x1b\\", false, GraphicsProtocol::kBraille},
      {"\x1b[?62;4", false, GraphicsProtocol::kBraille},
      {"", false, GraphicsProtocol::kBraille},
  };
  for (const ReplyCase& test : cases) {
    GraphicsReply reply = read_graphics_reply(test.reply);
    EXPECT_EQ(reply.complete, test.complete) << testing::PrintToString(test.reply);
    // The protocol of an unfinished reply is not checked, since more input could still change it.
    if (test.complete) {
      EXPECT_EQ(reply.protocol, test.protocol) << testing::PrintToString(test.reply);
    }
  }
  // The environment alone can also decide: the terminal type comes first, the program name second,
  // and an unknown pair falls back to braille.
  EXPECT_EQ(graphics_protocol_from_hints("xterm-kitty", ""), GraphicsProtocol::kKitty);
  EXPECT_EQ(graphics_protocol_from_hints("xterm-256color", "WezTerm"), GraphicsProtocol::kKitty);
  EXPECT_EQ(graphics_protocol_from_hints("mlterm", ""), GraphicsProtocol::kSixel);
  EXPECT_EQ(graphics_protocol_from_hints("xterm-256color", ""), GraphicsProtocol::kBraille);
  EXPECT_FALSE(worth_asking_for_graphics("linux"));
  EXPECT_TRUE(worth_asking_for_graphics("xterm-256color"));
  EXPECT_EQ(graphics_protocol_named("kitty"), GraphicsProtocol::kKitty);
  EXPECT_EQ(graphics_protocol_named("ascii"), std::nullopt);
}

}  // namespace
}  // namespace platform
