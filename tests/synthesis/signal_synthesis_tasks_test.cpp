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

bool RowHas(const HeadlessRun& run, int row, const std::string& text) {
  return Text(run, row, 1, 80).find(text) != std::string::npos;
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
  EXPECT_TRUE(RowHas(run, 19, "═╡ Проверка ╞"));
  EXPECT_TRUE(RowHas(run, 20, "Принять это"));
  EXPECT_EQ(test_support::attr_at(run, 20, 50), 0x70);  // highlighted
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
  EXPECT_TRUE(RowHas(run, 21, "Изменить"));
  EXPECT_EQ(test_support::attr_at(run, 21, 50), 0x70);  // the dialog again, on the same item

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

const std::string kOnlyConstant = "Enter" + Entries({"", "", "", "", "", "", "", "", "", "", "",
                                                     "", "", "", "", "", "", "", "", "", "5"});

TEST(SpectrumInput, StartsAgainWithAnEmptyTable) {
  const std::string first = "Enter" + Entries({"1", "", "", "", "", "", "", "", "", "", "",
                                               "",  "", "", "", "", "", "", "", "", "3"});
  const struct {
    const char* name;
    std::string keys;
    bool box;  // "Не все данные введены!" on the way
  } cases[] = {
      {"constant component alone", kOnlyConstant, true},
      {"only amplitude changed to 0", first + " Down Enter \"1\" Enter Enter Enter", true},
      {"repeat", first + " Down Down Enter", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HeadlessRun box = RunProgram(c.keys);
    EXPECT_EQ(RowHas(box, 13, "Не все данные введены!"), c.box);
    const HeadlessRun fresh = RunProgram(c.keys + (c.box ? " \"x\"" : ""));
    EXPECT_EQ(Text(fresh, 8, 26, 6), "▄     ");
    EXPECT_EQ(Text(fresh, 20, 38, 6), "      ");
    EXPECT_TRUE(RowHas(fresh, 25, "ВВОД  АМПЛИТУД"));
  }
}

TEST(SpectrumInput, HelpOnlyDuringTheFirstPass) {
  HeadlessRun run = RunProgram("Enter \"1\" Enter F1");
  EXPECT_TRUE(RowHas(run, 11, "╡  Ввод спектра сигнала  ╞"));
  run = RunProgram("Enter \"1\" Enter F1 \"x\" \"2\"");  // the help's key is not typed
  EXPECT_FALSE(RowHas(run, 11, "Ввод спектра сигнала"));
  EXPECT_EQ(Text(run, 10, 26, 2), "2▄");
  for (const char* later : {" F1", " Down Enter F1", " Down Enter \"1\" Enter F1"}) {
    run = RunProgram("Enter" + Entries({"1"}) + later);
    EXPECT_FALSE(RowHas(run, 11, "Ввод спектра сигнала")) << later;
  }
}

TEST(ResultsTable, FirstHarmonicThroughTheMenu) {
  HeadlessRun run = RunProgram(kFirstHarmonicAccepted + " Down Enter");
  EXPECT_EQ(Text(run, 9, 16, 15), " 15       0.259");
  EXPECT_EQ(Text(run, 14, 47, 15), "270      -1.000");
  EXPECT_EQ(Text(run, 21, 16, 48), "Amax=     1.000              Aсредн.=    0.6366 ");
  EXPECT_TRUE(RowHas(run, 25, "В Ы В О Д    Р Е З У Л Ь Т А Т О В"));
  // Help over the table; its closing key does not end the table, any other key does.
  run = RunProgram(kFirstHarmonicAccepted + " Down Enter F1");
  EXPECT_TRUE(RowHas(run, 13, "╡  Вывод результатов  ╞"));
  run = RunProgram(kFirstHarmonicAccepted + " Down Enter F1 Esc");
  EXPECT_EQ(Text(run, 13, 16, 15), " 75       0.966");
  run = RunProgram(kFirstHarmonicAccepted + " Down Enter \"q\"");
  EXPECT_TRUE(RowHas(run, 10, "Что делать ?"));
}

TEST(Tasks, WithoutDataTheBoxAndNoGraphics) {
  for (const char* keys : {"Down Enter", "Down Down Enter"}) {
    const HeadlessRun run = RunProgram(keys);
    EXPECT_TRUE(RowHas(run, 13, "Не все данные введены!")) << keys;
    EXPECT_EQ(run.adapter->mode(), 0) << keys;
  }
}

const std::string kGraph = kFirstHarmonicAccepted + " Down Down Enter";

TEST(Graph, FirstHarmonicThroughTheMenu) {
  const HeadlessRun run = RunProgram(kGraph);
  const platform::Adapter& adapter = *run.adapter;
  ASSERT_TRUE(adapter.in_graphics_mode());
  for (int x : {130, 490}) {
    EXPECT_NE(adapter.pixel(x, 30), 0) << x;
    EXPECT_NE(adapter.pixel(x, 29), 0) << x;
    EXPECT_EQ(adapter.pixel(x, 28), 0) << x;
  }
  EXPECT_NE(adapter.pixel(310, 450), 0);
  EXPECT_NE(adapter.pixel(310, 449), 0);
  EXPECT_EQ(adapter.pixel(310, 451), 0);
  EXPECT_NE(adapter.pixel(35, 240), 0);
  EXPECT_NE(adapter.pixel(40, 470), 0);
}

TEST(Graph, KeysOnTheGraph) {
  // F1 is an ordinary key here and ends the graph like any other.
  HeadlessRun run = RunProgram(kGraph + " F1");
  EXPECT_EQ(run.adapter->mode(), 0);
  EXPECT_TRUE(RowHas(run, 10, "Что делать ?"));
  // F10 waits for another key, then ends the program.
  run = RunProgram(kGraph + " F10");
  EXPECT_FALSE(run.ended);
  EXPECT_TRUE(run.adapter->in_graphics_mode());
  run = RunProgram(kGraph + " F10 \"x\"");
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.adapter->mode(), 0);
}

TEST(Graph, AboutWindowOverTheGraph) {
  // F5 waits for another key; the about window then stands on the text page over the graph.
  HeadlessRun run = RunProgram(kGraph + " F5 \"x\"");
  const platform::Adapter& adapter = *run.adapter;
  ASSERT_TRUE(adapter.in_graphics_mode());
  EXPECT_EQ(Text(run, 5, 11, 1), "┌");
  EXPECT_TRUE(RowHas(run, 11, "Версия 1.1"));
  const auto cell = test_support::cell_index(5, 11);
  EXPECT_NE(adapter.page()[static_cast<std::size_t>(cell)],
            adapter.page_at_graphics_entry()[static_cast<std::size_t>(cell)]);
  // The picture shows the graph with the window's cells drawn over it.
  const platform::Image picture = platform::render_picture(adapter);
  EXPECT_EQ(picture.at(130, 30), platform::kVgaPalette[15]);
  EXPECT_EQ(picture.at(8 * 20 + 4, 16 * 7 + 8), platform::kVgaPalette[2]);  // row 8, column 21
  EXPECT_EQ(adapter.pixel(130, 30), 1);  // the graph itself is untouched
  // Any key closes it; the graph's wait is over, so back to the menu.
  run = RunProgram(kGraph + " F5 \"x\" \"y\"");
  EXPECT_EQ(run.adapter->mode(), 0);
  EXPECT_TRUE(RowHas(run, 10, "Что делать ?"));
}

}  // namespace
