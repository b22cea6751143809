// SHOWMODE's title and status bars for every mode of both programs.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "programs/transient_analysis_table.h"
#include "tests/support/shell_rig.h"

namespace {

using test_support::ShellRig;
using test_support::table_of;

// Screen rows are 80 columns wide, so this matches only a row that is blank from edge to edge.
// Blank text says nothing about colour, so the tests read the attribute separately.
const std::string kBlankRow(80, ' ');

TEST(ShowMode, DrawsTheTitleBarAndTheStatusTextOfTheMode) {
  struct Case {
    std::string_view program;
    float mode;
    std::string_view status;  // empty: row 25 stays blank and blue
  };
  const Case cases[] = {
      {"signal_synthesis", 0,
       "                      В Ы Б О Р    Р О Д А     Р А Б О Т Ы                      "},
      {"signal_synthesis", 1,
       "                   ВВОД  АМПЛИТУД  И  НАЧАЛЬНЫХ  ФАЗ  ГАРМОНИК                  "},
      {"signal_synthesis", 2,
       "                  В Ы В О Д    Р Е З У Л Ь Т А Т О В          < Esc - конец >   "},
      {"signal_synthesis", 3, ""},
      {"signal_synthesis", 4,
       "        В Ы Ч И С Л Е Н И Я   С   К О М П Л Е К С Н Ы М И   Ч И С Л А М И       "},
      {"signal_synthesis", 5, ""},
      {"signal_synthesis", 10,
       "                    О Б Р А Б О Т К А      И Н Ф О Р М А Ц И И                  "},
      {"signal_synthesis", 100,
       "                               О Ш И Б К А                                      "},
      {"transient_analysis", 0,
       "                      В Ы Б О Р    Р О Д А     Р А Б О Т Ы                      "},
      {"transient_analysis", 1,
       "                     В В О Д   И С Х О Д Н Ы Х   Д А Н Н Ы Х                    "},
      {"transient_analysis", 2,
       "  ↓,PgDwn - след.стр.  ↑,PgUp - пред.стр.  F3 - график  F4 - анализ  Esc - конец"},
      {"transient_analysis", 3, ""},
      {"transient_analysis", 4, ""},
      {"transient_analysis", 10, ""},
      {"transient_analysis", 100,
       "                               О Ш И Б К А                                      "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " mode " + std::to_string(c.mode));
    // Each case gets a fresh rig, so nothing drawn for an earlier mode can make a later case pass.
    ShellRig rig(table_of(c.program), "");
    // Row 7 lies outside the bars' rows, so finding the cursor there afterwards shows that its
    // position survives the drawing.
    rig.tk.console.Locate(7, 9, 1);
    rig.shell.SHOWMODE(c.mode);

    // Both titles must be 54 characters long: with the 13-column key hints on either side they
    // fill the row, 13 + 54 + 13 = 80.
    const std::string title = c.program == "signal_synthesis"
                                  ? "   С И Н Т Е З   НЕСИНУСОИДАЛЬНЫХ   С И Г Н А Л О В   "
                                  : "    АНАЛИЗ   П Е Р Е Х О Д Н Ы Х   П Р О Ц Е С С О В  ";
    EXPECT_EQ(rig.text_at(1, 1, 80), "  F1-ПОМОЩЬ  " + title + "  F10-ВЫХОД  ");
    // These are the first and last columns of the two key hints, green on black; columns 14 and 67
    // below are the ends of the title, black on light grey. A title of the wrong length would
    // shift these borders.
    for (int col : {1, 13, 68, 80}) EXPECT_EQ(rig.attr_at(1, col), 0x02) << col;
    for (int col : {14, 67}) EXPECT_EQ(rig.attr_at(1, col), 0x70) << col;
    for (int row : {2, 24}) {
      EXPECT_EQ(rig.text_at(row, 1, 80), kBlankRow);
      EXPECT_EQ(rig.attr_at(row, 40), 0x1F);
    }
    // An empty status still needs the row checked: it must be cleared and take the blue of rows 2
    // and 24, not the 0x60 of a status bar.
    if (c.status.empty()) {
      EXPECT_EQ(rig.text_at(25, 1, 80), kBlankRow);
      EXPECT_EQ(rig.attr_at(25, 1), 0x1F);
    } else {
      EXPECT_EQ(rig.text_at(25, 1, 80), c.status);
      EXPECT_EQ(rig.attr_at(25, 1), 0x60);
      EXPECT_EQ(rig.attr_at(25, 80), 0x60);
    }
    EXPECT_EQ(rig.tk.console.CursorRow(), 7);
    EXPECT_EQ(rig.tk.console.CursorCol(), 9);
    EXPECT_FALSE(rig.adapter.cursor.visible);
    // The bars use several colour pairs, so this checks that the text colour ends as 7 on 1 and
    // not as the last bar colour drawn.
    EXPECT_EQ(rig.tk.console.TextFg(), 7);
    EXPECT_EQ(rig.tk.console.TextBg(), 1);
  }
}

TEST(ShowMode, ResultsBarOfTransientAnalysisShowsTheArrowCodes) {
  ShellRig rig(programs::kTransientAnalysisTable, "");
  rig.shell.SHOWMODE(2);
  // Codes 24 and 25 lie in the control range, where the PC character set has the up and down
  // arrows. Reading the raw code shows that the glyph was stored and not acted on as a control
  // character.
  EXPECT_EQ(rig.char_at(25, 3), 25);
  EXPECT_EQ(rig.char_at(25, 24), 24);
}

}  // namespace
