/*
 * Draws the two tables of the input window and computes the cells inside them. The cell functions
 * and the list of lines describe one layout, so a row or column moved in one must be moved in the
 * other: amplitudes are on rows 5 and 12, phases on rows 7 and 14.
 */
#include "synthesis/spectrum_window.h"

#include <string>
#include <string_view>

#include "platform/cp866.h"
#include "synthesis/synthesis_texts.h"
#include "toolkit/format_number.h"
#include "toolkit/menu.h"

namespace synthesis {

using namespace platform::literals;

namespace {

// Harmonics 1-5 are in the upper table, 6-10 in the lower one.
int TableOf(int h) {
  // 5 / 5.9 is about 0.85 and 6 / 5.9 about 1.02, so the floor changes from 0 to 1 exactly between
  // harmonics 5 and 6; 10 gives 1.69, still 1.
  return static_cast<int>(toolkit::Floor(h / 5.9));
}

}  // namespace

SpectrumCell AmplitudeCell(int h) {
  const int t = TableOf(h);
  // The lower table is 7 rows down, and its five columns of 9 are taken back: harmonic 1 is at (5,
  // 19), harmonic 6 at (12, 19).
  return {5 + 7 * t, 9 * h + 10 - 45 * t};
}

SpectrumCell PhaseCell(int h) {
  const int t = TableOf(h);
  return {7 + 7 * t, 9 * h + 10 - 45 * t};
}

namespace {

// A row of a table: its head in the first column, then the five columns of harmonics.
std::string TableRow(std::string_view head, std::string_view columns) {
  // The head has to fill its 13 columns exactly, or the borders after it shift.
  std::string row("║"_cp);
  row += head;
  row += "║"_cp;
  row += columns;
  return row;
}

}  // namespace

void OpenSpectrumWindow(toolkit::WindowStack& windows, const SpectrumTexts& texts) {
  windows.MAKEWINDOW(3, 7, 20, kSpectrumWindowWidth, toolkit::COLORATTR(0, 7), 2, 2, 1);
  windows.TITLEWINDOW(2, texts.title);
  constexpr std::string_view kTop =
      "╔═════════════╦════════╤════════╤════════╤════════╤════════╗"_cp;
  constexpr std::string_view kHead =
      "╠═════════════╬════════╪════════╪════════╪════════╪════════╣"_cp;
  constexpr std::string_view kEmptyColumns = "        │        │        │        │        ║"_cp;
  const std::string amplitude = TableRow(texts.amplitude_head, kEmptyColumns);
  const std::string phase = TableRow(texts.phase_head, kEmptyColumns);
  constexpr std::string_view kBetween =
      "╟─────────────╫────────┼────────┼────────┼────────┼────────╢"_cp;
  constexpr std::string_view kBottom =
      "╚═════════════╩════════╧════════╧════════╧════════╧════════╝"_cp;
  const std::string first_harmonics =
      TableRow(texts.harmonic_head, "    1   │    2   │    3   │    4   │    5   ║"_cp);
  const std::string last_harmonics =
      TableRow(texts.harmonic_head, "    6   │    7   │    8   │    9   │   10   ║"_cp);
  // The text only points into the strings above, which must live until the loop has written them.
  struct Line {
    int row;
    std::string_view text;
  };
  const Line lines[] = {
      {2, kTop},       {3, first_harmonics}, {4, kHead},  {5, amplitude},       {6, kBetween},
      {7, phase},      {8, kBottom},         {9, kTop},   {10, last_harmonics}, {11, kHead},
      {12, amplitude}, {13, kBetween},       {14, phase}, {15, kBottom},
  };
  for (const auto& line : lines) windows.WPRINT(line.row, 3, line.text);
  windows.WPRINT(kConstComponentCell.row, kConstComponentLabelCol, texts.const_component_label);
}

}  // namespace synthesis
