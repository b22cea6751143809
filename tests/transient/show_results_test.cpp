#include "transient/show_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend.h"
#include "platform/headless/key_script.h"
#include "programs/transient_analysis_table.h"
#include "shell/shell.h"
#include "tests/support/page_text.h"
#include "tests/support/toolkit_rig.h"
#include "transient/transient_state.h"

namespace transient {
namespace {

// A point table of n rows after row 0 in which row k reads back as k: t = k / 1000 s,
// u = k V, i = -k A.
TransientState TableOf(int n) {
  TransientState state;
  state.TransientData.DataCheck = 1;
  state.PointCount = static_cast<float>(n);
  for (int k = 0; k <= n; ++k) {
    const auto row = static_cast<std::size_t>(k);
    state.PointT[row] = static_cast<float>(k) / 1000;
    state.PointU[row] = static_cast<float>(k);
    state.PointI[row] = -static_cast<float>(k);
  }
  state.MaxAbsT = state.PointT[static_cast<std::size_t>(n)];
  state.MaxAbsU = state.MaxAbsI = static_cast<float>(n);
  return state;
}

struct Table : test_support::ToolkitRig {
  explicit Table(std::string_view script) : BasicToolkitRig(platform::parse_key_script(script)) {}

  // Runs the table until it returns or the keys run out.
  void Show(TransientState& state) {
    // As the program is set up: F5 opens the about window everywhere.
    tk.console.BindKey(5, [this] { shell.ABOUTBOX(); });
    tk.console.KeyOn(5);
    shell.UseKeyVariable(state.LastKey);
    try {
      SHOWRESULTS(state, shell, programs::kRussianTexts.transient_analysis.screens);
    } catch (const platform::KeysExhausted&) {
    }
  }

  // The three numbers of page line p (screen row p + 6) as they stand in their fields.
  std::string Line(int p) const {
    return text_at(p + 6, 14, 7) + "|" + text_at(p + 6, 30, 11) + "|" + text_at(p + 6, 50, 11);
  }

  shell::Shell shell{tk, programs::kTransientAnalysisTable};
};

std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

TEST(ShowResults, DrawsThePanelBandsAndHeadings) {
  TransientState state = TableOf(3);
  Table table("");
  table.Show(state);

  EXPECT_EQ(
      test_support::page_text(table.adapter, {.top = 4, .left = 9, .bottom = 22, .right = 69}),
      test_support::page_literal(R"(
▌ ╒═══════════╤═══════════════════════════════════════════╕ ▐
▌ │ ▌ t,сек ▐ │  ▌      u(t),B      ▐ ▌     i(t),A     ▐  │ ▐
▌ ╞═══════════╪═══════════════════════════════════════════╡ ▐
▌ │ ▌0.00000▐ │  ▌      0.0000      ▐ ▌     0.0000     ▐  │ ▐
▌ │ ▌0.00100▐ │  ▌      1.0000      ▐ ▌    -1.0000     ▐  │ ▐
▌ │ ▌0.00200▐ │  ▌      2.0000      ▐ ▌    -2.0000     ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ │ ▌       ▐ │  ▌                  ▐ ▌                ▐  │ ▐
▌ ╘═══════════╧═══════════════════════════════════════════╛ ▐
)"));

  const struct {
    int row, col, attr;
  } colours[] = {
      {4, 9, 0x7F},   {12, 9, 0x7F},  {22, 69, 0x78}, {4, 11, 0x70},  {13, 23, 0x70},
      {22, 67, 0x70}, {13, 10, 0x70}, {13, 68, 0x70}, {10, 13, 0x08}, {10, 21, 0x0F},
      {10, 26, 0x08}, {10, 45, 0x0F}, {10, 46, 0x77}, {10, 47, 0x08}, {10, 64, 0x0F},
      {5, 15, 0x0A},  {5, 33, 0x0A},  {5, 53, 0x0A},  {7, 14, 0x0D},  {7, 30, 0x0B},
      {7, 50, 0x0B},  {20, 14, 0x0B}, {20, 30, 0x0B}, {20, 50, 0x0B}, {6, 14, 0x70},
  };
  for (const auto& c : colours)
    EXPECT_EQ(table.attr_at(c.row, c.col), c.attr) << c.row << "," << c.col;
}

// The formats change only when the largest magnitude is strictly above 1 (time) or 999 (values).
TEST(ShowResults, FormatsAtTheirBoundaries) {
  const struct {
    float t, u, i;
    std::string shown;
  } cases[] = {
      {1, 999, -999, "1.00000| 999.0000  |-999.0000  "},
      {1.0001f, 999.01f, -999.01f, "   1.00|    999.0  |   -999.0  "},
      {0.000005f, 0.00005f, -0.00005f, "0.00001|   0.0001  |  -0.0001  "},
      // Rounds to 10000.00, which no longer fits: the "%" form, wider than the field.
      {9999.995f, 1234.56f, -999999, "%9999.9|   1234.6  |-999999.0  "},
  };
  for (const auto& c : cases) {
    TransientState state = TableOf(1);
    state.PointT[0] = c.t;
    state.PointU[0] = c.u;
    state.PointI[0] = c.i;
    state.MaxAbsT = c.t;
    state.MaxAbsU = std::fabs(c.u);
    state.MaxAbsI = std::fabs(c.i);
    Table table("");
    table.Show(state);
    EXPECT_EQ(table.Line(1), c.shown) << c.t;
  }
  EXPECT_EQ(TimeFormatFor(1), "#.#####");
  EXPECT_EQ(TimeFormatFor(1.0000001f), "####.##");
  EXPECT_EQ(ValueFormatFor(999), "####.####");
  EXPECT_EQ(ValueFormatFor(999.0001f), "#######.#");
}

// Which table rows the fifteen page lines show after the keys (-1: a cleared line).
struct PagingCase {
  int n;
  const char* keys;
  int first_row;              // the row on page line 1
  int rows_shown;             // lines after it are cleared
  bool out_of_range = false;  // the run was cut short: row n is listed too, under a word
};

void PrintTo(const PagingCase& c, std::ostream* os) {
  *os << c.n << " rows, " << c.keys;
}

class Paging : public testing::TestWithParam<PagingCase> {};

TEST_P(Paging, ShowsWholePagesOfTheListedRows) {
  const PagingCase& c = GetParam();
  TransientState state = TableOf(c.n);
  state.OutOfRange = c.out_of_range;
  Table table(c.keys);
  table.Show(state);
  EXPECT_EQ(state.PageStart, static_cast<float>(c.first_row));
  if (c.out_of_range) {
    EXPECT_EQ(table.text_at(23, 9, 61),
              "  Решение вышло за пределы диапазона чисел, расчёт прерван!  ");
    for (int col : {10, 40, 68}) EXPECT_EQ(table.attr_at(23, col), 0x4E) << col;
    for (int col : {9, 69}) EXPECT_NE(table.attr_at(23, col), 0x4E) << col;
  } else {
    EXPECT_EQ(table.text_at(23, 1, 80), Blanks(80));
  }
  for (int p = 1; p <= 15; ++p) {
    const int k = c.first_row + p - 1;
    if (p <= c.rows_shown) {
      const std::string t =
          "0." + std::string(k < 100 ? "0" : "") + (k < 10 ? "0" : "") + std::to_string(k) + "00";
      const std::string u = std::to_string(k) + ".0000";
      const std::string i = k == 0 ? u : "-" + u;
      EXPECT_EQ(table.Line(p),
                t + "|" + Blanks(9 - u.size()) + u + "  |" + Blanks(9 - i.size()) + i + "  ")
          << "line " << p;
    } else {
      EXPECT_EQ(table.Line(p), Blanks(7) + "|" + Blanks(11) + "|" + Blanks(11)) << "line " << p;
      EXPECT_EQ(table.attr_at(p + 6, 14), 0x0B);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    ShowResults, Paging,
    testing::Values(PagingCase{6, "", 0, 6}, PagingCase{15, "PgDn", 0, 15},
                    PagingCase{15, "PgUp Down Right", 0, 15}, PagingCase{16, "PgDn", 15, 1},
                    PagingCase{16, "Down PgDn PgDn", 15, 1}, PagingCase{16, "PgDn Up", 0, 15},
                    PagingCase{16, "PgDn \"2\" \"8\" Enter", 15, 1},
                    // The key that closes the help or the about window is not a command.
                    PagingCase{16, "F1 PgDn", 0, 15}, PagingCase{16, "F5 Down", 0, 15},
                    PagingCase{16, "PgDn F1 Esc F5 PgUp", 15, 1},
                    PagingCase{16, "F1 PgDn PgDn", 15, 1},
                    PagingCase{200,
                               "PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn "
                               "PgDn PgDn",
                               195, 5},
                    PagingCase{200,
                               "PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn "
                               "PgDn PgDn PgDn PgDn PgUp",
                               180, 15},
                    // A run cut short by the range of the numbers lists its last row too.
                    PagingCase{0, "", 0, 1, true}, PagingCase{3, "PgDn", 0, 4, true},
                    PagingCase{15, "PgDn", 15, 1, true}, PagingCase{14, "PgDn", 0, 15, true}));

TEST(ShowResults, AfterTheLastPageTheLinesAreClearedInTheirColours) {
  // A full first page, then the second with a single row: the other lines are wiped.
  TransientState state = TableOf(16);
  Table table("PgDn Esc Esc");
  table.Show(state);
  EXPECT_EQ(table.frontend.keys_left(), 1u);  // Esc returned from the table
  EXPECT_EQ(table.Line(1), "0.01500|  15.0000  | -15.0000  ");
  EXPECT_EQ(table.Line(2), Blanks(7) + "|" + Blanks(11) + "|" + Blanks(11));
  for (int col : {14, 20, 30, 40, 50, 60}) EXPECT_EQ(table.attr_at(8, col), 0x0B) << col;
}

TEST(ShowResults, F1OpensTheResultsHelp) {
  TransientState state = TableOf(16);
  Table table("F1");
  table.Show(state);
  EXPECT_EQ(table.text_at(13, 15, 48), "Листание списка значений производится клавишами:");
}

TEST(ShowResults, WithoutAcceptedDataOnlyTheBoxIsShown) {
  TransientState state = TableOf(5);
  state.TransientData.DataCheck = 0;
  Table table("");
  table.Show(state);
  EXPECT_EQ(table.text_at(13, 27, 22), "Не все данные введены!");
  EXPECT_EQ(table.text_at(4, 9, 3), "   ");

  Table closed("PgDn Esc");
  closed.Show(state);
  EXPECT_EQ(closed.frontend.keys_left(), 1u);  // the box took one key and the table none
}

}  // namespace
}  // namespace transient
