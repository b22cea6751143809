// The spectrum input, the results table and the graph of signal_synthesis, run through the
// headless front end with key scripts from the main menu on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "programs/signal_synthesis.h"
#include "tests/support/headless_run.h"
#include "tests/support/toolkit_rig.h"

namespace {

using test_support::HeadlessRun;
using test_support::text_of_cells;

// The 21 cells in the order of entry, each typed and ended with Enter ("" is Enter alone):
// amplitude 1, phase 1, ..., amplitude 10, phase 10, constant component.
std::string Entries(const std::vector<std::string>& typed) {
  std::string script;
  for (std::size_t i = 0; i < 21; ++i) {
    const std::string text = i < typed.size() ? typed[i] : "";
    if (!text.empty()) script += " \"" + text + "\"";
    script += " Enter";
  }
  return script;
}

// From the main menu: the spectrum input with only harmonic 1 of amplitude 1, accepted.
const std::string kFirstHarmonicAccepted = "Enter" + Entries({"1"}) + " Enter";

HeadlessRun RunProgram(const std::string& script) {
  return test_support::run_headless(programs::run_signal_synthesis, script);
}

std::string Text(const HeadlessRun& run, int row, int col, int length) {
  return text_of_cells(*run.adapter, row, col, length);
}

TEST(SpectrumInput, CellsAreTypedInOrderAndTheDialogFollows) {
  const HeadlessRun run =
      RunProgram("Enter" + Entries({"1.5", "-30", "2", "", "", "", "", "", "",  "",     "",
                                    "",    "",    "",  "", "", "", "", "", "7", "-2.25"}));
  EXPECT_EQ(Text(run, 8, 26, 6), "1.5   ");
  EXPECT_EQ(Text(run, 10, 26, 6), "-30   ");
  EXPECT_EQ(Text(run, 8, 35, 6), "2     ");
  EXPECT_EQ(Text(run, 10, 35, 6), "      ");  // Enter alone leaves a blank where the mark was
  EXPECT_EQ(Text(run, 17, 62, 6), "7     ");  // phase of harmonic 10
  EXPECT_EQ(Text(run, 20, 38, 6), "-2.25 ");
  EXPECT_EQ(Text(run, 19, 44, 26).find("Проверка") != std::string::npos, true);
  EXPECT_EQ(Text(run, 20, 45, 24).find("Принять это") != std::string::npos, true);
}

TEST(SpectrumInput, NegativeAmplitudeRefusedNegativePhaseAccepted) {
  // The sign message over row 25; a key dismisses it and the same cell is typed afresh.
  HeadlessRun run = RunProgram("Enter \"-5\" Enter");
  EXPECT_EQ(Text(run, 25, 16, 44), "Вводимое значение должно быть ПОЛОЖИТЕЛЬНО !");
  EXPECT_EQ(Text(run, 8, 26, 6), "-5    ");
  run = RunProgram("Enter \"-5\" Enter \"x1\" Enter \"-30\" Enter");
  EXPECT_EQ(Text(run, 8, 26, 6), "1     ");
  EXPECT_EQ(Text(run, 10, 26, 6), "-30   ");
  EXPECT_EQ(Text(run, 8, 35, 1), "▄");  // on to the amplitude of harmonic 2
  EXPECT_EQ(Text(run, 25, 20, 10), "ВВОД  АМПЛ");
}

TEST(SpectrumInput, ChangeThroughTheCheckDialog) {
  const std::string typed = "Enter" + Entries({"1", "10", "2", "20", "", "", "", "", "", "", "",
                                               "",  "",   "",  "",   "", "", "", "", "", "5"});
  const std::string change = " Down Enter";  // "Изменить"
  HeadlessRun run = RunProgram(typed + change + " \"2.7\" Enter");
  EXPECT_EQ(Text(run, 8, 35, 6), "▄     ");
  EXPECT_EQ(Text(run, 10, 35, 6), "      ");
  EXPECT_EQ(Text(run, 8, 26, 6), "1     ");  // the other cells keep their text
  EXPECT_EQ(Text(run, 10, 26, 6), "10    ");
  EXPECT_EQ(Text(run, 20, 38, 6), "5     ");

  run = RunProgram(typed + change + " \"2.7\" Enter \"3\" Enter \"-45\" Enter");
  EXPECT_EQ(Text(run, 8, 35, 6), "3     ");
  EXPECT_EQ(Text(run, 10, 35, 6), "-45   ");
  EXPECT_EQ(Text(run, 21, 45, 24).find("Изменить") != std::string::npos, true);

  // 11 is out of range: the number window opens again, empty.
  run = RunProgram(typed + change + " \"11\" Enter");
  EXPECT_EQ(Text(run, 22, 56, 3), "▄  ");
  EXPECT_EQ(Text(run, 8, 35, 6), "2     ");

  // 0, and Enter on the empty number cell, ask for the constant component alone.
  for (const char* number : {" \"0\" Enter", " Enter"}) {
    run = RunProgram(typed + change + number);
    EXPECT_EQ(Text(run, 20, 38, 9), "▄        ") << number;
    EXPECT_EQ(Text(run, 8, 35, 6), "2     ") << number;
    EXPECT_EQ(Text(run, 10, 35, 6), "20    ") << number;
  }
}

}  // namespace
