// The complex calculator on the screen, run inside the whole program with a key script.
#include "synthesis/calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "programs/signal_synthesis.h"
#include "tests/support/headless_run.h"
#include "tests/support/toolkit_rig.h"

namespace synthesis {
namespace {

using test_support::HeadlessRun;

// These keys start from the main menu with its first item highlighted, so three Down presses reach
// item 4 and Enter opens it. The trailing blank separates them from the script appended after
// them.
constexpr const char* kOpenCalculator = "Down Down Down Enter ";  // menu item 4

// The program with the calculator opened from the main menu, then the keys of `script`.
HeadlessRun InCalculator(const std::string& script) {
  // Each call starts the program anew. A test that depends on earlier keys, such as a second visit
  // to the calculator, must therefore put all of them into one script.
  return test_support::run_headless(programs::run_signal_synthesis,
                                    std::string(kOpenCalculator) + script);
}

std::string RowText(const HeadlessRun& run, int row) {
  return test_support::row_text(run, row);
}

// The cells come back as text that can be compared with the literals of this file. The length
// counts screen cells, not bytes, so a row of 68 cells holding Cyrillic letters and frame
// characters is a longer std::string.
std::string Cells(const HeadlessRun& run, int row, int col, int length) {
  return test_support::text_of_cells(*run.adapter, row, col, length);
}

// What a field of the calculator shows: its text without the "░" filler, and the screen column
// where that text begins (0 for an empty field).
struct Shown {
  int col;
  std::string text;
  // Comparing column and text together makes a right number at the wrong place fail as well.
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* os) {
  *os << "\"" << shown.text << "\" at column " << shown.col;
}

// Trims the filler from both ends of the cells first..last and keeps whatever stands between. The
// comparison uses raw cell codes, because "░" is one code on the screen but several bytes in UTF-8
// text. With "12.5" in columns 22 to 25 of the field 20..44, from stops at 22 and to at 25, which
// gives {22, "12.5"}.
Shown Field(const HeadlessRun& run, int row, int first, int last) {
  constexpr std::uint8_t kShade = 176;
  int from = first, to = last;
  auto code = [&](int col) {
    return platform::cell_code(run.adapter->cell(test_support::cell_index(row, col)));
  };
  while (from <= last && code(from) == kShade) ++from;
  while (to >= from && code(to) == kShade) --to;
  // In a field of filler alone, from runs one past last and the second loop never starts. Column 0
  // cannot be mistaken for a real one, since screen columns count from 1.
  if (from > to) return {0, ""};
  return {from, Cells(run, row, from, to - from + 1)};
}

// Screen rows and columns of the fields.
constexpr int kMemoryRow = 6, kNumberRow = 8, kUnderlineRow = 9, kOperationRow = 10;
// The memory line has its fields in the same columns as the number line, so passing kMemoryRow is
// enough to read it.
Shown Real(const HeadlessRun& run, int row = kNumberRow) {
  return Field(run, row, 20, 44);
}
// The "j" stands in column 72, just outside this range. Inside it, it would stop the trimming from
// the right and end up in the text.
Shown Imaginary(const HeadlessRun& run, int row = kNumberRow) {
  return Field(run, row, 47, 71);
}

TEST(CalculatorScreen, EntryDrawsTheWindowAndTheLegend) {
  const HeadlessRun run = InCalculator("");
  const char* const window[] = {
      "╔════════════════╡   Комплексный  калькулятор   ╞══════════════════╗",
      "║                                                                  ║",
      "║  Память:   ░░░░░░░░░░░░░░░░░░░░░░░░░  ░░░░░░░░░░░░░░░░░░░░░░░░░j ║",
      "║                                                                  ║",
      "║  Число:    ░░░░░░░░░░░░░░░░░░░░░░░░░  ░░░░░░░░░░░░░░░░░░░░░░░░░j ║",
      "║            ~~~~~~~~~~~~~~~~~~~~~~~~~                             ║",
      "║  Операция: ░░░         ┌─────────────────────────────────────────╢",
      "║                        │  Esc        - Сброс                     ║",
      "║                        │  Enter      - 'Равно'                   ║",
      "║                        │  ~          - Изменение знака числа     ║",
      "║                        │  ←BackSpace - Стирание последней цифры  ║",
      "║                        │  i          - Ввод мнимой части         ║",
      "║                        │  М          - Запись в память           ║",
      "║                        │  R          - Вызов из памяти           ║",
      "║                        │  + - * /    - Операции                  ║",
      "║                        │  Q          - Квадратный корень         ║",
      "║                        │  E          - Перевод в показат. форму  ║",
      "║                        │  A          - Перевод в алгебрач. форму ║",
      "╚═╡   Выход - <F10>   ╞══╧═════════════════════════════════════════╝",
  };
  // The window covers rows 4 to 22 and columns 7 to 74. All fields hold only filler on entry, and
  // the underline already marks the real part as the one being typed.
  for (int i = 0; i < 19; ++i) EXPECT_EQ(Cells(run, 4 + i, 7, 68), window[i]) << "row " << 4 + i;
  EXPECT_EQ(test_support::attr_at(run, 8, 20), 0x70);  // black on light grey
  EXPECT_NE(RowText(run, 25).find("В Ы Ч И С Л Е Н И Я"), std::string::npos);
}

TEST(CalculatorScreen, NumberPartsStandAtTheirColumns) {
  HeadlessRun run = InCalculator("\"12.5\"");
  EXPECT_EQ(Real(run), (Shown{22, "12.5"}));
  EXPECT_EQ(Cells(run, kUnderlineRow, 20, 25), std::string(25, '~'));

  // The "i" key moves the underline from the real to the imaginary part, and the old one must be
  // blanked out, hence the check for 25 spaces.
  run = InCalculator("\"12.5i3\"");
  EXPECT_EQ(Real(run), (Shown{22, "12.5"}));
  EXPECT_EQ(Imaginary(run), (Shown{49, "3"}));
  EXPECT_EQ(Cells(run, kNumberRow, 72, 1), "j");
  EXPECT_EQ(Cells(run, kUnderlineRow, 20, 25), std::string(25, ' '));
  EXPECT_EQ(Cells(run, kUnderlineRow, 47, 26), std::string(26, '~'));  // under the "j" too

  run = InCalculator("\"12~\"");
  EXPECT_EQ(Real(run), (Shown{21, "-12"}));  // the minus one column left
}

struct ScreenCase {
  const char* script;
  Shown re, im;
  const char* operation;  // the three cells of the operation field
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.script;
}

class CalculatorKeys : public ::testing::TestWithParam<ScreenCase> {};

// Each case is a whole program run. The check of run.ended shows that the program was still
// running when the script ran out, so the screen read here is the calculator's own.
TEST_P(CalculatorKeys, ShowTheNumberAndTheOperation) {
  const ScreenCase& c = GetParam();
  const HeadlessRun run = InCalculator(c.script);
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(Real(run), c.re);
  EXPECT_EQ(Imaginary(run), c.im);
  EXPECT_EQ(Cells(run, kOperationRow, 20, 3), c.operation);
}

// The operation field shows the sign only between the operation key and the next digit or Enter:
// "5+" gives "░+░" and "5+6" clears it again. "5+" also fills the untyped imaginary part with 0,
// while "5+6" leaves it empty for the new operand. For the product, (3+4j)(1-2j) = 3+8 + (4-6)j =
// 11-2j, where the minus sign moves the imaginary text to column 48.
const ScreenCase kScreenCases[] = {
    {"\"3i4*1i~2\" Enter", {22, "11"}, {48, "-2"}, "░░░"},
    {"\"3i4/1i2\" Enter", {22, "2.2"}, {48, "-.4"}, "░░░"},
    {"\"1/0\" Enter", {22, "0"}, {49, "0"}, "░░░"},
    {"\"2+3*4\" Enter", {22, "20"}, {49, "0"}, "░░░"},
    {"\"5*\" Enter", {22, "25"}, {49, "0"}, "░░░"},
    {"\"3i+4\" Enter", {22, "4"}, {49, "0"}, "░░░"},
    {"\"5+\"", {22, "5"}, {49, "0"}, "░+░"},
    {"\"5+6\"", {22, "6"}, {0, ""}, "░░░"},
    {"\"3i4e\"", {22, "5"}, {49, "53.13010326045784"}, "Exp"},
    {"\"i2e\"", {22, "2"}, {49, "90"}, "Exp"},
    {"\"~4e\"", {22, "4"}, {49, "180"}, "Exp"},
    {"\"1i90a\"", {22, "2.679489658502863E-008"}, {49, ".9999999999999997"}, "░░░"},
    {"\"4q\"", {22, "2"}, {49, "0"}, "░░░"},
    {"\"~4q\"", {22, "5.358979317005727E-008"}, {49, "1.999999999999999"}, "░░░"},
    {"\"9+16q\" Enter", {22, "13"}, {49, "0"}, "░░░"},
    {"\"3i4m\" Esc \"r\"", {22, "3"}, {49, "4"}, "░░░"},
    // The Russian layout: ш у й ф ь к and their capitals are i e q a m r.
    {"\"3ш4у\"", {22, "5"}, {49, "53.13010326045784"}, "Exp"},
    {"\"3Ш4У\"", {22, "5"}, {49, "53.13010326045784"}, "Exp"},
    {"\"~4й\"", {22, "5.358979317005727E-008"}, {49, "1.999999999999999"}, "░░░"},
    {"\"1Ш90Ф\"", {22, "2.679489658502863E-008"}, {49, ".9999999999999997"}, "░░░"},
    {"\"3ш4Ь\" Esc \"К\"", {22, "3"}, {49, "4"}, "░░░"},
    // Keys outside the table change nothing.
    {"\"12\" Up Left F2 PgDn \"zЖ\" Space", {22, "12"}, {0, ""}, "░░░"},
    {"\"5+\" Up", {22, "5"}, {49, "0"}, "░+░"},
};
INSTANTIATE_TEST_SUITE_P(Script, CalculatorKeys, ::testing::ValuesIn(kScreenCases));

TEST(CalculatorScreen, MemoryLineShowsTheStoredNumber) {
  HeadlessRun run = InCalculator("\"3i~4m\"");
  EXPECT_EQ(Real(run, kMemoryRow), (Shown{22, "3"}));
  EXPECT_EQ(Imaginary(run, kMemoryRow), (Shown{48, "-4"}));

  run = InCalculator("\"5m\"");  // a zero part shows as an empty field
  EXPECT_EQ(Real(run, kMemoryRow), (Shown{22, "5"}));
  EXPECT_EQ(Imaginary(run, kMemoryRow), (Shown{0, ""}));
}

TEST(CalculatorScreen, OverflowIsReportedAndEndsNothing) {
  // The 12 typed digits are the longest number the typing limit lets in. Each "*" Enter multiplies
  // the shown number by itself, so the exponent goes 11, 22, 44, 88, 176, 352, and only the last
  // step passes the double limit of about 1.8E+308.
  const std::string squares =
      "\"100000000000\" \"*\" Enter \"*\" Enter \"*\" Enter \"*\" Enter "
      "\"*\" Enter";  // 10^11 squared five times: 10^352
  HeadlessRun run = InCalculator("\"7m\" Esc " + squares);
  EXPECT_FALSE(run.ended);
  // The message takes the place of the real part, starting in the column of a first digit, and the
  // imaginary field stays empty.
  EXPECT_EQ(Real(run), (Shown{22, "Переполнение"}));
  EXPECT_EQ(Imaginary(run), (Shown{0, ""}));
  EXPECT_EQ(Cells(run, kOperationRow, 20, 3), "░░░");
  EXPECT_EQ(Real(run, kMemoryRow), (Shown{22, "7"}));

  // The next digit replaces the message, and the sum is worked out as after a fresh start.
  run = InCalculator("\"7m\" Esc " + squares + " \"2+3\" Enter");
  EXPECT_EQ(Real(run), (Shown{22, "5"}));
}

TEST(CalculatorScreen, HelpOnF1LeavesTheCalculatorIntact) {
  // The reference is a run with the same keys but without the help. Comparing all 25 rows catches
  // anything the help window leaves behind.
  const HeadlessRun before = InCalculator("\"3i4+\"");
  HeadlessRun run = InCalculator("\"3i4+\" F1");
  EXPECT_NE(RowText(run, 6).find("КалькуляторЪ"), std::string::npos);

  run = InCalculator("\"3i4+\" F1 Esc");
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(run, row), RowText(before, row));
  // The screen alone would not show a lost first operand, so the pending sum is finished here: 3 +
  // 2 gives the real part 5.
  run = InCalculator("\"3i4+\" F1 Esc \"2\" Enter");
  EXPECT_EQ(Real(run), (Shown{22, "5"}));
}

// Row 25 names the current mode in spaced letters, and the calculator writes a different word
// there, so this text tells the two screens apart.
bool ShowsMainMenu(const HeadlessRun& run) {
  return RowText(run, 25).find("В Ы Б О Р") != std::string::npos;
}
bool ShowsMainHelp(const HeadlessRun& run) {
  return RowText(run, 5).find("Что  делать ...") != std::string::npos;
}

TEST(CalculatorScreen, F10LeavesAndRestoresTheMainKeys) {
  HeadlessRun run = InCalculator("\"5\" F10");
  EXPECT_FALSE(run.ended);
  EXPECT_TRUE(ShowsMainMenu(run));
  // Row 4 held the window's title, so this checks that leaving the calculator also removes its
  // window.
  EXPECT_EQ(RowText(run, 4).find("калькулятор"), std::string::npos);

  // F1 must open the main help again, not the calculator's, and a second F10 must end the program.
  // Both show that the keys got their main meaning back.
  run = InCalculator("\"5\" F10 F1");
  EXPECT_TRUE(ShowsMainHelp(run));

  run = InCalculator("\"5\" F10 F10");
  EXPECT_TRUE(run.ended);

  // F10 inside the calculator's help: the help closes on its next key, then the calculator.
  run = InCalculator("F1 F10");
  EXPECT_NE(RowText(run, 6).find("КалькуляторЪ"), std::string::npos);
  run = InCalculator("F1 F10 Esc");
  EXPECT_TRUE(ShowsMainMenu(run));
  run = InCalculator("F1 F10 Esc F1");
  EXPECT_TRUE(ShowsMainHelp(run));
}

// Both visits happen in one run, because the sign carried over lives in the state of the running
// program.
TEST(CalculatorScreen, SecondVisitResetsValuesButKeepsTheLastKey) {
  // The menu comes back with item 4 highlighted, so Enter opens the calculator again.
  const HeadlessRun run = InCalculator("\"7m3+\" F10 Enter");
  EXPECT_EQ(Real(run, kMemoryRow), (Shown{0, ""}));
  EXPECT_EQ(Real(run), (Shown{0, ""}));
  EXPECT_EQ(Cells(run, kOperationRow, 20, 3), "░+░");  // the previous visit's last operation
}

}  // namespace
}  // namespace synthesis
