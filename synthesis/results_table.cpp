/*
 * Paints the results panel in layers and then writes the numbers into it. Later layers overwrite
 * parts of earlier ones, so the order of the calls matters: grey body, dark wells, frame lines,
 * footer, and the headings and figures last.
 */
#include "synthesis/results_table.h"

#include <string>
#include <string_view>

#include "platform/cp866.h"
#include "synthesis/value_format.h"

namespace synthesis {

using namespace platform::literals;

namespace {

void Put(toolkit::Console& console, int row, int col, int fg, int bg, std::string_view text) {
  console.SetColors(fg, bg);
  console.Locate(row, col);
  console.WriteText(text);
}

// The background is fixed at 0, the colour of the wells, so a number has to be placed inside one
// of them.
void PutNumber(toolkit::Console& console, int row, int col, int fg, std::string_view format,
               float value) {
  console.SetColors(fg, 0);
  console.Locate(row, col);
  console.WriteNumber(format, value);
}

void DrawPanel(toolkit::Console& console) {
  // The row is 2 + 27 + 1 + 27 + 2 = 59 characters wide and fills columns 10 to 68, between the
  // edge blocks at 9 and 69.
  const std::string blanks27(27, ' ');
  constexpr std::string_view kLeft = " │"_cp;
  std::string columns(kLeft);
  columns += blanks27;
  columns += "│"_cp;
  columns += blanks27;
  columns += "│ "_cp;
  for (int row = 5; row <= 20; ++row) {
    Put(console, row, 9, 15, 7, "▌"_cp);
    Put(console, row, 69, 8, 7, "▐"_cp);
    Put(console, row, 10, 0, 7, columns);
  }
  const std::string well = std::string(18, ' ') + std::string("▐"_cp);
  // Each well spans 20 columns, 14 to 33 and 45 to 64, edges included.
  for (int row = 6; row <= 19; ++row)
    for (int col : {14, 45}) {
      Put(console, row, col, 8, 0, "▌"_cp);
      Put(console, row, col + 1, 15, 0, well);
    }
  Put(console, 5, 11, 0, 7, "╒═══════════════════════════╤═══════════════════════════╕"_cp);
  // Drawn after the wells, because it has to cut across them at row 7 and part the headings on row
  // 6 from the values below.
  Put(console, 7, 11, 0, 7, "╞═══════════════════════════╪═══════════════════════════╡"_cp);
  Put(console, 20, 11, 0, 7, "╘═══════════════════════════╧═══════════════════════════╛"_cp);
  for (int row = 21; row <= 22; ++row) {
    Put(console, row, 9, 15, 7, "▌"_cp);
    Put(console, row, 69, 8, 7, "▐"_cp);
    Put(console, row, 10, 0, 7, std::string(59, ' '));
  }
  Put(console, 21, 14, 8, 0, "▌"_cp);
  Put(console, 21, 15, 15, 0, std::string(49, ' ') + std::string("▐"_cp));
}

}  // namespace

void DrawResultsTable(toolkit::Console& console, const SynthesisState& state,
                      const SynthesisTexts& texts) {
  DrawPanel(console);
  // Chosen from the table's largest value and used for Amax too, although Amax comes from the
  // finer curve and may be the larger: deliberately, as the table has always shown it.
  const std::string_view value_format = ValueFormatFor(state.TableMax);
  for (int col : {17, 48}) Put(console, 6, col, 10, 0, texts.angle_head);
  for (int col : {27, 58}) Put(console, 6, col, 10, 0, texts.value_head);
  const auto& angle = state.ValueTable[1];
  const auto& value = state.ValueTable[2];
  // The left well takes points 0 to 11 and the right one 12 to 23. For i = 1, row 8 shows points 0
  // and 12; for i = 12, row 19 shows points 11 and 23.
  for (std::size_t i = 1; i <= 12; ++i) {
    const int row = static_cast<int>(i) + 7;
    PutNumber(console, row, 16, 13, kAngleFormat, angle[i - 1]);
    PutNumber(console, row, 47, 13, kAngleFormat, angle[i + 11]);
    PutNumber(console, row, 25, 11, value_format, value[i - 1]);
    PutNumber(console, row, 56, 11, value_format, value[i + 11]);
  }
  Put(console, 21, 16, 10, 0, texts.max_label);
  Put(console, 21, 45, 10, 0, texts.mean_label);
  PutNumber(console, 21, 25, 11, value_format, state.SignalMax);
  PutNumber(console, 21, 55, 11, kMeanFormat, state.SignalMean);
}

}  // namespace synthesis
