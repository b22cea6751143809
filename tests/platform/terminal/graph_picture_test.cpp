// The graphics screen in a terminal without pixel graphics (braille with readable labels), and how
// the front end finds out which pixel graphics a terminal has.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/headless/headless_frontend.h"
#include "platform/terminal/colour_map.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/graphics_protocol.h"
#include "platform/terminal/screen_cells.h"
#include "platform/terminal/terminal_caps.h"
#include "programs/program_texts.h"
#include "synthesis/graph_drawing.h"
#include "synthesis/scale_tables.h"
#include "synthesis/synthesize.h"
#include "toolkit/console.h"

namespace platform {
namespace {

using namespace platform::literals;

ShownCell at(const std::vector<ShownCell>& cells, int row, int col) {
  return cells[static_cast<std::size_t>(platform::cell_index(row, col))];
}

// A graph like the signal graph: axes, dotted grid, ticks, labels, and a curve through a label.
class GraphPicture : public testing::Test {
 protected:
  GraphPicture() : console_(adapter_, frontend_) {
    console_.SetScreenMode(11);
    console_.SetColors(1, 8);
    console_.DrawLine(35, 240, 637, 240);
    console_.DrawLine(40, 10, 40, 470);
    for (int x = 85; x <= 625; x += 45)
      for (int y = 30; y <= 450; y += 7) console_.SetPixel(x, y);
    for (int y = 30; y <= 450; y += 42)
      for (int x = 40; x <= 625; x += 9) console_.SetPixel(x, y);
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
    console_.DrawLine(110, 251, 140, 273);
    console_.DrawLine(200, 100, 420, 101);  // a long flat stretch, which must not look like "-"
  }
  void write(int row, int col, std::string_view text) {
    console_.Locate(row, col);
    console_.WriteText(text);
  }

  Adapter adapter_;
  HeadlessFrontend frontend_{{}};
  toolkit::Console console_;
};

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
  EXPECT_EQ(text(2, 2, 3), U".25");  // on the row of its grid line, y = 30
  EXPECT_EQ(text(20, 1, 4), U"-.15");
  EXPECT_EQ(text(14, 16, 2), U"90");
  EXPECT_EQ(text(14, 79, 2), U"X°");
  EXPECT_EQ(text(13, 4, 1), U"0");
  // Drawing colour 1 and background 8 of the graphics palette, as the nearest text colours.
  EXPECT_EQ(at(cells, 1, 1).fg, nearest_vga_colour(adapter_.graphics_palette()[1]));
  EXPECT_EQ(at(cells, 1, 1).bg, nearest_vga_colour(adapter_.graphics_palette()[0]));
  EXPECT_NE(at(cells, 1, 1).fg, at(cells, 1, 1).bg);
}

TEST(BraillePicture, EveryLitPixelLightsItsDot) {
  struct PixelCase {
    int x, y, row, col;
    char32_t glyph;
  };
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
  EXPECT_EQ(at(cells, 11, 21), (ShownCell{U'█', 14, 4}));
  EXPECT_EQ(at(cells, 6, 11).glyph, U' ');
}

// The signal graph of a first harmonic as braille: the curve, two dots thick, stands out of the
// one-dot axes and the light grid, and every value label stands on the row of its grid line.
class BrailleGraph : public testing::Test {
 protected:
  static constexpr int kDotColumns = 160, kDotRows = 100;

  BrailleGraph() : console_(adapter_, frontend_) {
    synthesis::FillScaleTables(state_);
    state_.HarmAmp(1) = 1;
    synthesis::SYNTHESIZE(state_);
    synthesis::DrawGraph(console_, state_, programs::kRussianTexts.signal_synthesis.screens);
    cells_ = braille_cells(adapter_, true);
  }
  // Whether the braille dot (0..159, 0..99) is lit.
  bool dot(int col, int row) const {
    constexpr std::uint8_t kBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    const char32_t glyph = at(cells_, row / 4 + 1, col / 2 + 1).glyph;
    return glyph >= 0x2800 && glyph <= 0x28FF && ((glyph - 0x2800) & kBit[row % 4][col % 2]) != 0;
  }
  static int dot_row_of(int y) { return y * kDotRows / 480; }
  // The share of the dots lit in a dot row between two dot columns.
  double lit_share(int row, int first_col, int last_col) const {
    int lit = 0;
    for (int col = first_col; col <= last_col; ++col) lit += dot(col, row);
    return static_cast<double>(lit) / (last_col - first_col + 1);
  }

  Adapter adapter_;
  HeadlessFrontend frontend_{{}};
  toolkit::Console console_;
  synthesis::SynthesisState state_;
  std::vector<ShownCell> cells_;
};

TEST_F(BrailleGraph, ValueLabelsStandOnTheRowsOfTheirGridLines) {
  const auto& labels = state_.ScaleLabel[static_cast<std::size_t>(state_.ScaleIndex)];
  struct LabelCase {
    int grid_y, col;
    std::string text;
  };
  std::vector<LabelCase> cases = {{240, 4, "0"}};
  for (std::size_t k = 1; k <= 5; ++k)
    cases.push_back({240 - 42 * static_cast<int>(6 - k), 2, labels[k]});
  for (std::size_t k = 6; k <= 8; ++k)
    cases.push_back({240 + 42 * static_cast<int>(k - 5), 1, labels[k]});
  for (const LabelCase& label : cases) {
    const int row = label.grid_y * 25 / 480 + 1;
    std::string shown;
    for (std::size_t i = 0; i < label.text.size(); ++i)
      shown += utf8_from_unicode(at(cells_, row, label.col + static_cast<int>(i)).glyph);
    EXPECT_EQ(shown, utf8_from_cp866(label.text)) << "grid line y = " << label.grid_y;
  }
}

TEST_F(BrailleGraph, TheCurveIsTwoDotsThickTheAxesOneAndTheGridLight) {
  // Where the curve runs flat (within a pixel over five degrees), two dot rows at its height.
  int flat = 0;
  for (int d = 2; d <= synthesis::kLastCurveDegree - 2; ++d) {
    const int y = synthesis::CurveY(state_, d, 240);
    bool level = true;
    for (int e = d - 2; e <= d + 2; ++e)
      level &= std::abs(synthesis::CurveY(state_, e, 240) - y) <= 1;
    if (!level || y / 16 + 1 == 16 || y / 16 + 1 == 17) continue;  // the labels' rows
    ++flat;
    const int col = (40 + d) / 4, row = dot_row_of(y);
    EXPECT_TRUE(dot(col, row) && (dot(col, row - 1) || dot(col, row + 1)))
        << "one dot thick at " << d << " degrees";
  }
  EXPECT_GT(flat, 40);
  // The time axis is one dot row, with the ticks and the curve crossing it.
  const int axis = dot_row_of(240);
  EXPECT_GT(lit_share(axis, 12, 155), 0.95);
  EXPECT_LT(lit_share(axis + 1, 12, 155), 0.2);
  EXPECT_LT(lit_share(axis - 1, 12, 155), 0.2);
  // A dotted grid line keeps at most one dot in three lit (the curve does not cross these).
  for (int y : {114, 156, 324, 366}) EXPECT_LT(lit_share(dot_row_of(y), 13, 155), 0.34) << y;
  for (int x : {265, 310, 355}) {  // over the half period where the curve is below the axis
    int lit = 0;
    for (int row = dot_row_of(40); row <= dot_row_of(200); ++row) lit += dot(x / 4, row);
    EXPECT_LT(lit, (dot_row_of(200) - dot_row_of(40) + 1) / 3) << x;
  }
}

// Braille glyphs are one cell wide, so a frame of the graph is its glyphs and hardly anything
// else: no cursor move after each of them.
TEST_F(BrailleGraph, AFrameCostsLittleMoreThanItsGlyphs) {
  const TerminalCaps caps = read_terminal_caps("xterm-256color");
  FrameWriter writer(caps, ColourDepth::kIndexed256);
  const std::string frame = writer.frame(cells_, 80, {});
  std::size_t glyph_bytes = 0;
  for (const ShownCell& cell : cells_) glyph_bytes += utf8_from_unicode(cell.glyph).size();
  EXPECT_LE(static_cast<double>(frame.size()), 1.1 * static_cast<double>(glyph_bytes))
      << frame.size() << " bytes for " << glyph_bytes << " bytes of glyphs";
}

TEST(GraphicsProtocol, TheTerminalsRepliesDecide) {
  struct ReplyCase {
    std::string reply;
    bool complete;
    GraphicsProtocol protocol;
  };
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
    if (test.complete) {
      EXPECT_EQ(reply.protocol, test.protocol) << testing::PrintToString(test.reply);
    }
  }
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
