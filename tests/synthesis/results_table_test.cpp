/*
 * Computes a first harmonic of a given amplitude, draws the table of its 24 points and compares
 * the text page cell by cell. Each parameter supplies the amplitude together with the expected
 * texts, and one test body checks the frame, the value rows, the footer and the colours. The
 * amplitudes are chosen so that the number of decimals differs between the cases.
 */
#include "synthesis/results_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/headless/headless_frontend.h"
#include "programs/program_texts.h"
#include "synthesis/synthesize.h"
#include "tests/support/toolkit_rig.h"
#include "toolkit/console.h"

namespace synthesis {
namespace {

// Columns 9..69 of a row of the text page, as UTF-8.
std::string PanelRow(const platform::Adapter& adapter, int row) {
  return test_support::text_of_cells(adapter, row, 9, 61);
}

int Attr(const platform::Adapter& adapter, int row, int col) {
  return platform::cell_attribute(adapter.cell(platform::cell_index(row, col)));
}

// An ASCII text followed by blanks up to the width.
std::string Padded(const std::string& text, std::size_t width) {
  // The text must not be longer than the width: the subtraction is unsigned and would wrap round
  // to a huge count. It must be ASCII because size() counts bytes, which equal cells only there.
  return text + std::string(width - text.size(), ' ');
}

std::string ValueRow(const std::string& left_angle, const std::string& left_value,
                     const std::string& right_angle, const std::string& right_value) {
  // Both halves of a row have the same layout, an angle of three characters and a value padded to
  // eight cells, so shorter values must leave blanks behind them.
  return "▌ │  ▌ " + left_angle + "      " + Padded(left_value, 8) + "▐     │     ▌ " +
         right_angle + "      " + Padded(right_value, 8) + "▐  │ ▐";
}

struct TableCase {
  float amplitude;
  // The order is by angle in steps of 15 degrees: index 0 is 0 degrees, 12 is 180 and 23 is 345.
  std::vector<std::string> values;  // the 24 points as the table shows them
  std::string footer_max, footer_mean;
};

void PrintTo(const TableCase& c, std::ostream* os) {
  *os << "amplitude " << c.amplitude;
}

class ResultsTable : public ::testing::TestWithParam<TableCase> {
 protected:
  platform::Adapter adapter;
  platform::HeadlessFrontend frontend{{}};
  toolkit::Console console{adapter, frontend};
};

TEST_P(ResultsTable, ShowsTheTwentyFourPointsInThePanel) {
  const TableCase& c = GetParam();
  SynthesisState state;
  state.HarmAmp(1) = c.amplitude;
  SYNTHESIZE(state);
  DrawResultsTable(console, state, programs::kRussianTexts.signal_synthesis.screens);

  EXPECT_EQ(PanelRow(adapter, 5), "▌ ╒═══════════════════════════╤═══════════════════════════╕ ▐");
  EXPECT_EQ(PanelRow(adapter, 6), "▌ │  ▌  X°        Aвых  ▐     │     ▌  X°        Aвых  ▐  │ ▐");
  EXPECT_EQ(PanelRow(adapter, 7), "▌ ╞═══════════════════════════╪═══════════════════════════╡ ▐");
  // The left half lists the points 0 to 165 degrees and the right half 180 to 345. Row 8 (i = 1)
  // pairs values[0] at 0 with values[12] at 180, and row 19 (i = 12) pairs values[11] at 165 with
  // values[23] at 345.
  for (int i = 1; i <= 12; ++i) {
    auto angle = [](int k) {
      std::string text = std::to_string(15 * k);
      return std::string(3 - text.size(), ' ') + text;
    };
    EXPECT_EQ(PanelRow(adapter, i + 7),
              ValueRow(angle(i - 1), c.values[static_cast<std::size_t>(i - 1)], angle(i + 11),
                       c.values[static_cast<std::size_t>(i + 11)]))
        << "row " << i + 7;
  }
  EXPECT_EQ(PanelRow(adapter, 20), "▌ ╘═══════════════════════════╧═══════════════════════════╛ ▐");
  EXPECT_EQ(PanelRow(adapter, 21), "▌    ▌ Amax=    " + Padded(c.footer_max, 20) +
                                       "Aсредн.=  " + Padded(c.footer_mean, 9) + "▐    ▐");
  EXPECT_EQ(PanelRow(adapter, 22), "▌" + std::string(59, ' ') + "▐");

  // In an attribute the high hex digit is the background and the low one the text colour. The
  // panel is light grey, with a white left edge (0x7F) and a dark grey right one (0x78), and the
  // fields inside it are black. Neighbouring cells such as columns 64 and 65 of row 21 fix where a
  // field ends.
  const struct {
    int row, col, attr;
  } colours[] = {
      {5, 9, 0x7F},   {5, 69, 0x78},  {5, 10, 0x70},  {12, 10, 0x70}, {12, 13, 0x70},
      {12, 14, 0x08}, {12, 15, 0x0F}, {12, 33, 0x0F}, {12, 44, 0x70}, {12, 64, 0x0F},
      {7, 20, 0x70},  {6, 17, 0x0A},  {6, 30, 0x0A},  {8, 16, 0x0D},  {8, 47, 0x0D},
      {8, 25, 0x0B},  {19, 56, 0x0B}, {21, 14, 0x08}, {21, 16, 0x0A}, {21, 45, 0x0A},
      {21, 25, 0x0B}, {21, 55, 0x0B}, {21, 64, 0x0F}, {21, 65, 0x70}, {22, 40, 0x70},
      {21, 69, 0x78}, {22, 9, 0x7F},
  };
  for (const auto& colour : colours)
    EXPECT_EQ(Attr(adapter, colour.row, colour.col), colour.attr)
        << colour.row << ',' << colour.col;
}

// The footer's mean is not the signed mean over a period, which would be 0 for a sine. For
// amplitude 1 it is the mean of a half wave, 2 / pi = 0.6366, and for 0.5 half of that, 0.3183.
// The value at 15 degrees shows the change of decimals: 0.259 for amplitude 1, 0.1294 for 0.5 and
// 103.5 for 400.
INSTANTIATE_TEST_SUITE_P(
    FirstHarmonic, ResultsTable,
    ::testing::Values(
        // Largest value exactly 1: three decimals.
        TableCase{1,
                  {" 0.000", " 0.259", " 0.500", " 0.707", " 0.866", " 0.966", " 1.000", " 0.966",
                   " 0.866", " 0.707", " 0.500", " 0.259", " 0.000", "-0.259", "-0.500", "-0.707",
                   "-0.866", "-0.966", "-1.000", "-0.966", "-0.866", "-0.707", "-0.500", "-0.259"},
                  " 1.000",
                  "  0.6366"},
        // Below 1: four decimals, a negative value fills its field.
        TableCase{0.5f,
                  {" 0.0000", " 0.1294", " 0.2500", " 0.3536", " 0.4330", " 0.4830",
                   " 0.5000", " 0.4830", " 0.4330", " 0.3536", " 0.2500", " 0.1294",
                   " 0.0000", "-0.1294", "-0.2500", "-0.3536", "-0.4330", "-0.4830",
                   "-0.5000", "-0.4830", "-0.4330", "-0.3536", "-0.2500", "-0.1294"},
                  " 0.5000",
                  "  0.3183"},
        // 400: one decimal.
        TableCase{400,
                  {"   0.0", " 103.5", " 200.0", " 282.8", " 346.4", " 386.4", " 400.0", " 386.4",
                   " 346.4", " 282.8", " 200.0", " 103.5", "   0.0", "-103.5", "-200.0", "-282.8",
                   "-346.4", "-386.4", "-400.0", "-386.4", "-346.4", "-282.8", "-200.0", "-103.5"},
                  " 400.0",
                  "254.6415"}));  // the running sum is kept in single precision

}  // namespace
}  // namespace synthesis
