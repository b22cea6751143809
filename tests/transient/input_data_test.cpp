// The data input of transient_analysis, driven through the whole program with key scripts.
#include "transient/input_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/transient_analysis.h"
#include "tests/support/headless_run.h"
#include "tests/support/toolkit_rig.h"

namespace transient {
namespace {

// The keys that type the values into their cells, each finished with Enter ("" is Enter alone).
std::string Typed(const std::vector<std::string>& values) {
  std::string keys;
  for (const std::string& value : values)
    keys += value.empty() ? " Enter" : " \"" + value + "\" Enter";
  return keys;
}

// u' = -u, u(0) = 1 over tk = 5, in the order of entry.
const std::vector<std::string> kDecay = {"5", "", "-1", "", "", "", "", "1", ""};

// Main menu item 1, the values, and then the keys that follow.
test_support::HeadlessRun Input(const std::vector<std::string>& values, const std::string& then) {
  return test_support::run_headless(programs::run_transient_analysis,
                                    "Enter" + Typed(values) + " " + then);
}

std::string Text(const test_support::HeadlessRun& run, int row, int col, int length) {
  return test_support::text_of_cells(*run.adapter, row, col, length);
}

// Page line p of the results table: t, u and i as they stand in their fields.
std::string ResultLine(const test_support::HeadlessRun& run, int p) {
  return Text(run, p + 6, 14, 7) + "|" + Text(run, p + 6, 30, 9) + "|" + Text(run, p + 6, 50, 9);
}

// The table of the decay example as the results show it: rows 0..5, the last row not listed.
void ExpectDecayTable(const test_support::HeadlessRun& run) {
  const std::vector<std::string> lines = {
      "   0.00|   1.0000|   0.0000", "   0.25|   0.7788|   0.0000", "   0.75|   0.4724|   0.0000",
      "   1.75|   0.1739|   0.0000", "   2.75|   0.0640|   0.0000", "   4.75|   0.0071|   0.0000",
      "       |         |         "};
  for (std::size_t p = 0; p < lines.size(); ++p)
    EXPECT_EQ(ResultLine(run, static_cast<int>(p) + 1), lines[p]) << "line " << p + 1;
}

const char kAcceptAndShow[] = "Enter Down Enter";  // "Принять это", then "Вывод результатов "

TEST(InputData, DrawsTheEquationPicture) {
  const auto run = test_support::run_headless(programs::run_transient_analysis, "Enter");
  const std::string shaded = "░░░░░░░░░░░";
  const std::string equation =
      " ───── =  " + shaded + " + " + shaded + "░ *Uc + " + shaded + "░ *iL";
  const std::string blank55(55, ' ');
  const struct {
    int row;
    std::string text;
  } lines[] = {
      {3, "╔══════════════════════╡  Исходные  данные  ╞══════════════════════╗"},
      {5, "║     " + std::string("    Время переходного процесса (сек):   tк =") + " ▄" +
              std::string(15, ' ') + "║"},
      {6, "║     " + blank55 + "      ║"},
      {8, "║     " + std::string("  dUc") + std::string(50, ' ') + "      ║"},
      {9, "║     " + equation + "  ║"},
      {10, "║     " + std::string("  dt") + std::string(51, ' ') + "      ║"},
      {12, "║     " + std::string("  diL") + std::string(50, ' ') + "      ║"},
      {13, "║     " + equation + "  ║"},
      {16, "║     " + std::string("          Uc(0), B =") + std::string(35, ' ') + "      ║"},
      {18, "║     " + std::string("          iL(0), A =") + std::string(35, ' ') + "      ║"},
      {21, "╚══════════════════════════════════════════════════════════════════╝"},
  };
  for (const auto& line : lines) EXPECT_EQ(Text(run, line.row, 7, 68), line.text) << line.row;
  EXPECT_EQ(test_support::attr_at(run, 9, 23), 0x70);
  EXPECT_EQ(test_support::attr_at(run, 22, 75), 0x00);  // shadow
  EXPECT_EQ(Text(run, 25, 22, 39), "В В О Д   И С Х О Д Н Ы Х   Д А Н Н Ы Х");
}

TEST(InputData, TakesTheNineValuesInTheirCellsInOrder) {
  // Each value typed shows in its own cell; the dialog follows the ninth.
  const auto run = Input({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "");
  const struct {
    int entry, row, col;
  } cells[] = {{1, 5, 58},  {2, 9, 23},  {3, 9, 37},  {4, 9, 56}, {5, 13, 23},
               {6, 13, 37}, {7, 13, 56}, {8, 16, 34}, {9, 18, 34}};
  for (const auto& cell : cells) {
    EXPECT_EQ(Text(run, cell.row, cell.col, 2), std::to_string(cell.entry) + " ") << cell.entry;
    const InputCell& c = CellOfEntry(cell.entry);
    EXPECT_EQ(c.row + 3, cell.row);
    EXPECT_EQ(c.col + 7, cell.col);
  }
  EXPECT_EQ(Text(run, 19, 44, 26), "╔══════╡ Проверка ╞══════╗");
}

TEST(InputData, AcceptedDataAreIntegratedAndListed) {
  const auto run = Input(kDecay, kAcceptAndShow);
  ExpectDecayTable(run);
}

// u' = -999999 u, i' = -999999 i: a decay so fast that the first steps overflow in their stages.
// The table is full and the word about the range of the numbers is not there.
TEST(InputData, StiffDecayIsListedInFull) {
  const auto run =
      Input({"999999", "", "-999999", "", "", "", "-999999", "1", "1"}, kAcceptAndShow);
  EXPECT_EQ(ResultLine(run, 1), "0.00000|   1.0000|   1.0000");
  EXPECT_EQ(ResultLine(run, 2), "0.00000|   0.4832|   0.4832");
  for (int p = 1; p <= 15; ++p) EXPECT_NE(Text(run, p + 6, 14, 7), "       ") << "line " << p;
  EXPECT_EQ(Text(run, 23, 1, 80), std::string(80, ' '));
}

TEST(InputData, DurationIsNeverNegative) {
  // The field refuses -5 for the duration and takes the next entry in the same cell.
  const auto run = Input({"-5"}, "Esc");
  EXPECT_EQ(Text(run, 5, 58, 3), "▄  ");
  EXPECT_EQ(Text(run, 9, 23, 2), "░░");
}

// Data that leave DataCheck 0 are refused after the ninth value, and the input starts afresh.
TEST(InputData, IncompleteDataStartTheInputAgain) {
  const std::vector<std::vector<std::string>> cases = {
      {"0", "1", "-1", "2", "3", "4", "5", "1", "1"},  // no duration
      {"5", "1", "", "", "2", "", "", "1", "1"},       // only free terms and initial values
  };
  for (const auto& values : cases) {
    const auto box = Input(values, "");
    EXPECT_EQ(Text(box, 13, 27, 22), "Не все данные введены!") << values[0];
    EXPECT_EQ(Text(box, 25, 32, 11), "О Ш И Б К А");

    const auto again = Input(values, "Esc");
    EXPECT_EQ(Text(again, 5, 58, 3), "▄  ") << values[0];
    EXPECT_EQ(Text(again, 9, 23, 11), "░░░░░░░░░░░");
    EXPECT_EQ(Text(again, 16, 34, 3), "   ");
  }
  // Results before any accepted input: the same box.
  const auto results = test_support::run_headless(programs::run_transient_analysis, "Down Enter");
  EXPECT_EQ(Text(results, 13, 27, 22), "Не все данные введены!");
}

TEST(InputData, CorrectedDurationSetsTheStepAndTheEnd) {
  std::vector<std::string> values = kDecay;
  values[0] = "1";
  // "Изменить", entry 1, the new duration; the dialog comes back on "Изменить".
  const auto run =
      Input(values, "Down Enter \"1\" Enter \"5\" Enter Up " + std::string(kAcceptAndShow));
  ExpectDecayTable(run);
}

TEST(InputData, CorrectedInitialVoltageStartsTheComputation) {
  std::vector<std::string> values = kDecay;
  values[7] = "3";
  const auto run =
      Input(values, "Down Enter \"8\" Enter \"1\" Enter Up " + std::string(kAcceptAndShow));
  ExpectDecayTable(run);
}

TEST(InputData, CorrectedInitialCurrentStartsTheComputation) {
  // i' = -i from i(0) = 1 after a first entry of 4.
  const std::vector<std::string> values = {"5", "", "", "", "", "", "-1", "", "4"};
  const auto run =
      Input(values, "Down Enter \"9\" Enter \"1\" Enter Up " + std::string(kAcceptAndShow));
  EXPECT_EQ(ResultLine(run, 1), "   0.00|   0.0000|   1.0000");
  EXPECT_EQ(ResultLine(run, 2), "   0.25|   0.0000|   0.7788");
}

TEST(InputData, ItemNumbersOutsideOneToNineAskAgainAndFractionsChangeNothing) {
  const std::string correction = "Down Enter \"0\" Enter \"10\" Enter \"2.5\" Enter";
  const auto prompt = Input(kDecay, "Down Enter \"0\" Enter \"10\" Enter");
  EXPECT_EQ(Text(prompt, 20, 45, 26), "       Введите номер      ");
  EXPECT_EQ(Text(prompt, 21, 45, 26), "     по порядку ввода     ");

  const auto dialog = Input(kDecay, correction);
  EXPECT_EQ(Text(dialog, 19, 44, 26), "╔══════╡ Проверка ╞══════╗");
  EXPECT_EQ(test_support::attr_at(dialog, 21, 45), 0x70);  // the bar on "Изменить"
  EXPECT_EQ(Text(dialog, 9, 37, 3), "-1 ");

  const auto results = Input(kDecay, correction + " Up " + kAcceptAndShow);
  ExpectDecayTable(results);
}

TEST(InputData, ReMarkingCoversNineColumns) {
  std::vector<std::string> values = kDecay;
  values[1] = "-99999.00001";  // a10, twelve characters
  values[7] = "12345.6789";
  const auto shaded = Input(values, "Down Enter \"2\" Enter");
  EXPECT_EQ(Text(shaded, 9, 23, 13), "▄  ░░░░░░001 ");
  const auto blanked = Input(values, "Down Enter \"8\" Enter");
  EXPECT_EQ(Text(blanked, 16, 34, 11), "▄        9 ");
}

TEST(InputData, HelpOnF1OnlyWhileTheValuesAreTyped) {
  const auto typing = Input({"5", "1"}, "F1");
  EXPECT_EQ(Text(typing, 11, 27, 26), "╡  Ввод исходных данных  ╞");
  const auto closed = Input({"5", "1"}, "F1 Esc \"7\"");
  EXPECT_EQ(Text(closed, 9, 37, 3), "7▄ ");

  const auto dialog = Input(kDecay, "F1");
  EXPECT_NE(Text(dialog, 11, 27, 26), "╡  Ввод исходных данных  ╞");
  EXPECT_EQ(Text(dialog, 19, 44, 26), "╔══════╡ Проверка ╞══════╗");
}

TEST(InputData, RepeatedInputStartsWithEmptyCells) {
  const auto run = Input(kDecay, "Down Down Enter");
  EXPECT_EQ(Text(run, 5, 58, 3), "▄  ");
  EXPECT_EQ(Text(run, 9, 37, 3), "░░░");
  EXPECT_EQ(Text(run, 16, 34, 3), "   ");
}

}  // namespace
}  // namespace transient
