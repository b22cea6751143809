/*
 * Draws the graph on an adapter without a real display and checks single pixels of the result. The
 * fixture's Draw fills the scale tables, sets one amplitude, computes the curve and draws it; the
 * tests then read pixels back and compare them with the geometry. The origin lies at pixel (40,
 * 240), one degree is one pixel wide, and the top label of a scale stands 210 pixels above the
 * axis.
 */
#include "synthesis/graph_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/adapter.h"
#include "platform/cp866.h"
#include "platform/font.h"
#include "platform/headless/headless_frontend.h"
#include "programs/program_texts.h"
#include "synthesis/scale_tables.h"
#include "synthesis/synthesize.h"
#include "toolkit/console.h"

namespace synthesis {
namespace {

using namespace platform::literals;

// Row and column count text cells from 1, each 8 by 16 pixels. The text is in CP866 bytes, one per
// cell, and is only a view, so the state whose labels it refers to must outlive it.
struct TextCell {
  int row, col;
  std::string_view text;
};

// The labels that the curve of a first harmonic never crosses, with every scale.
std::vector<TextCell> UncrossedLabels(const SynthesisState& state) {
  // ScaleIndex is a float holding a whole number, hence the cast. The labels used are 1 to 8: the
  // first five stand above the axis, the other three below it.
  const auto& labels = state.ScaleLabel[static_cast<std::size_t>(state.ScaleIndex)];
  return {{17, 16, "90"},     {17, 38, "270"},   {17, 61, "450"},    {17, 79, "X°"_cp},
          {3, 2, labels[1]},  {5, 2, labels[2]}, {8, 2, labels[3]},  {10, 2, labels[4]},
          {13, 2, labels[5]}, {16, 4, "0"},      {18, 1, labels[6]}, {21, 1, labels[7]},
          {24, 1, labels[8]}, {1, 1, "Aвых"_cp}};
}

class GraphDrawing : public ::testing::Test {
 protected:
  void Draw(float amplitude) {
    FillScaleTables(state);
    state.HarmAmp(1) = amplitude;
    SYNTHESIZE(state);
    DrawGraph(console, state, programs::kRussianTexts.signal_synthesis.screens);
  }
  bool Lit(int x, int y) const { return adapter.pixel(x, y) != 0; }

  // Every pixel of the text's cells shows the font's glyph in the drawing colour.
  void ExpectText(const TextCell& cell) const {
    // Unlit glyph pixels are compared too, so a grid dot or a piece of the curve left inside a
    // label's cell fails. ASSERT leaves at the first wrong pixel instead of reporting up to 128
    // for each character.
    const auto& font = platform::vga_font();
    for (std::size_t i = 0; i < cell.text.size(); ++i) {
      const auto& glyph = font[static_cast<std::uint8_t>(cell.text[i])];
      // The label "90" at row 17, column 16 starts at pixel x = 8 * 15 = 120, y = 16 * 16 = 256.
      const int left = 8 * (cell.col - 1 + static_cast<int>(i)), top = 16 * (cell.row - 1);
      for (int line = 0; line < 16; ++line)
        for (int bit = 0; bit < 8; ++bit) {
          const bool set = glyph[static_cast<std::size_t>(line)] & (0x80 >> bit);
          ASSERT_EQ(Lit(left + bit, top + line), set)
              << '"' << platform::utf8_from_cp866(cell.text) << "\" at row " << cell.row
              << " column " << cell.col << ", pixel " << left + bit << ',' << top + line;
        }
    }
  }

  platform::Adapter adapter;
  platform::HeadlessFrontend frontend{{}};
  // The console is built from the adapter and the frontend, and members are constructed in the
  // order of declaration, so it has to come after both.
  toolkit::Console console{adapter, frontend};
  SynthesisState state;
};

TEST_F(GraphDrawing, FirstHarmonicTouchesTheGridTwoPixelsThick) {
  Draw(1);
  ASSERT_EQ(state.ScaleIndex, 2.0f);
  EXPECT_EQ(console.ScreenMode(), 11);
  const struct {
    int d, first_pass_y;
  } peaks[] = {{90, 30}, {450, 30}, {270, 450}, {0, 240}, {180, 240}};
  // The last argument is the row of the axis for one pass. The curve is drawn once from 240 and
  // once from 239, the same shape one pixel higher, which makes it two pixels thick. At 90 degrees
  // the amplitude 1 on the scale of 1.0 gives 240 - 210 = 30.
  for (const auto& p : peaks) {
    EXPECT_EQ(CurveY(state, p.d, 240), p.first_pass_y) << p.d;
    EXPECT_EQ(CurveY(state, p.d, 239), p.first_pass_y - 1) << p.d;
  }
  for (int x : {130, 490}) {  // maxima: both passes lit, nothing above
    EXPECT_TRUE(Lit(x, 30)) << x;
    EXPECT_TRUE(Lit(x, 29)) << x;
    EXPECT_FALSE(Lit(x, 28)) << x;
  }
  EXPECT_TRUE(Lit(310, 450));  // the minimum
  EXPECT_TRUE(Lit(310, 449));
  EXPECT_FALSE(Lit(310, 451));
  // The first segment runs up the vertical axis from the origin; the curve stops at 585 degrees.
  EXPECT_TRUE(Lit(40, 239));
  EXPECT_TRUE(Lit(625, CurveY(state, 585, 240)));
  for (int y = 0; y < 480; ++y) {
    // Column 626 is one past the curve's last point, 40 + 585 = 625. Only the horizontal axis and
    // the label in row 17, y = 256..271, may light it.
    const bool axis_or_label = y == 240 || y / 16 + 1 == 17;  // "X°" stands over x = 624..639
    if (!axis_or_label) {
      EXPECT_FALSE(Lit(626, y)) << y;
    }
  }
}

TEST_F(GraphDrawing, AxesGridAndTicks) {
  Draw(1);
  struct Pixel {
    int x, y;
    bool lit;
  };
  const Pixel pixels[] = {
      // Axes, ends included.
      {35, 240, true},
      {637, 240, true},
      {34, 240, false},
      {638, 240, false},
      {40, 10, true},
      {40, 470, true},
      {40, 9, false},
      {40, 471, false},
      // Ticks on the horizontal axis, 45 to 540 degrees, and on the vertical one.
      {85, 233, true},
      {85, 247, true},
      {85, 232, false},
      {85, 248, false},
      {580, 233, true},
      {580, 247, true},
      {625, 235, false},
      {625, 245, false},
      {35, 30, true},
      {49, 30, true},
      {34, 30, false},
      {35, 450, true},
      {49, 450, true},
      {50, 450, false},
      {35, 29, false},
      {35, 451, false},
      // Between the dots of the grid.
      {85, 38, false},
      {86, 37, false},
      {59, 72, false},
      {130, 451, false},
      {634, 450, false},
  };
  for (const auto& p : pixels) EXPECT_EQ(Lit(p.x, p.y), p.lit) << p.x << ',' << p.y;

  // Every dot of the grid is lit, except where a label's cell lies over it.
  auto under_label = [&](int x, int y) {
    for (const auto& cell : UncrossedLabels(state))
      if (y / 16 + 1 == cell.row && x / 8 + 1 >= cell.col &&
          x / 8 + 1 < cell.col + static_cast<int>(cell.text.size()))
        return true;
    // The whole row is left out, whatever the column.
    return y / 16 + 1 == 17;  // the row of the degree labels
  };
  // The loop headers count dots hidden by labels as well, so the total does not depend on the
  // labels: 13 columns of 61 dots and 11 rows of 66 give 793 + 726 = 1519, with crossings counted
  // twice.
  int dots = 0;
  for (int x = 85; x <= 625; x += 45)
    for (int y = 30; y <= 450; y += 7, ++dots)
      if (!under_label(x, y)) {
        EXPECT_TRUE(Lit(x, y)) << x << ',' << y;
      }
  for (int y = 30; y <= 450; y += 42)
    for (int x = 40; x <= 625; x += 9, ++dots)
      if (!under_label(x, y)) {
        EXPECT_TRUE(Lit(x, y)) << x << ',' << y;
      }
  EXPECT_EQ(dots, 1519);
}

TEST_F(GraphDrawing, LabelsOfTheScaleInUse) {
  const struct {
    float amplitude;
    int scale;
    const char* top_label;
    const char* last_label;
  } cases[] = {{0.2f, 1, ".25", "-.15"},
               {1, 2, "1.0", "-0.6"},
               {80, 8, "100", " -60"},
               {300, 9, "500", "-300"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amplitude);
    // The amplitude of the previous case must not carry over. The console is kept, so each graph
    // is drawn over the last one and its labels must replace the old ones completely.
    state = SynthesisState{};
    Draw(c.amplitude);
    ASSERT_EQ(state.ScaleIndex, static_cast<float>(c.scale));
    EXPECT_EQ(state.ScaleLabel[static_cast<std::size_t>(c.scale)][1], c.top_label);
    EXPECT_EQ(state.ScaleLabel[static_cast<std::size_t>(c.scale)][8], c.last_label);
    for (const auto& cell : UncrossedLabels(state)) ExpectText(cell);
  }
}

TEST_F(GraphDrawing, CurveBeyondTheFrameIsClipped) {
  // 400 + 400 sin on the scale of 500 leaves the screen at the top from 26 to 154 degrees.
  FillScaleTables(state);
  state.HarmAmp(1) = 400;
  state.ConstComponent = 400;
  SYNTHESIZE(state);
  ASSERT_EQ(state.ScaleIndex, 9.0f);
  DrawGraph(console, state, programs::kRussianTexts.signal_synthesis.screens);
  // CurveY does not clip: 800 / 500 * 210 = 336 pixels above the axis is row -96. Clipping happens
  // in the drawing.
  EXPECT_EQ(CurveY(state, 90, 240), 240 - 336);
  // Row 0 is reached where 400 + 400 sin d = 240 / 210 * 500, at about d = 25.4, so x is 65 or 66.
  // Beyond it the top row must stay dark, not carry a flattened curve.
  EXPECT_TRUE(Lit(65, 0) || Lit(66, 0));
  for (int x = 70; x <= 190; ++x) EXPECT_FALSE(Lit(x, 0)) << x;
}

}  // namespace
}  // namespace synthesis
