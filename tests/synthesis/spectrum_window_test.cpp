/*
 * Pins the spectrum window's layout from two sides: the positions handed out for typing amplitudes
 * and phases, and the characters and colours that end up on the screen. The two count from
 * different origins. Cell positions are relative to the window, whose corner is at row 3, column
 * 7, while the rig reads screen positions, so amplitude 1 at {5, 19} appears at row 8, column 26.
 */
#include "synthesis/spectrum_window.h"

#include <gtest/gtest.h>

#include "programs/program_texts.h"
#include "tests/support/toolkit_rig.h"

namespace synthesis {
namespace {

TEST(SpectrumWindow, CellsOfTheHarmonics) {
  const struct {
    int h;
    SpectrumCell amplitude, phase;
  } cases[] = {{1, {5, 19}, {7, 19}},   {2, {5, 28}, {7, 28}},   {5, {5, 55}, {7, 55}},
               {6, {12, 19}, {14, 19}}, {9, {12, 46}, {14, 46}}, {10, {12, 55}, {14, 55}}};
  // Five harmonics share a table: columns step by 9 from 19, the second table lies 7 rows lower,
  // and a phase is two rows under its amplitude. Harmonic 9 is the fourth of its table, so its
  // column is 19 + 3 * 9 = 46.
  for (const auto& c : cases) {
    EXPECT_EQ(AmplitudeCell(c.h), c.amplitude) << c.h;
    EXPECT_EQ(PhaseCell(c.h), c.phase) << c.h;
  }
}

TEST(SpectrumWindow, FrameTablesAndLabel) {
  test_support::ToolkitRig rig;
  OpenSpectrumWindow(rig.tk.windows, programs::kRussianTexts.signal_synthesis.screens.spectrum);
  EXPECT_EQ(rig.text_at(3, 7, 66),
            "╔═══════════╡   Амплитуды и начальные фазы гармоник  ╞═══════════╗");
  const struct {
    int row;
    const char* text;
  } lines[] = {
      {5, "╔═════════════╦════════╤════════╤════════╤════════╤════════╗"},
      {6, "║ № гармоники ║    1   │    2   │    3   │    4   │    5   ║"},
      {7, "╠═════════════╬════════╪════════╪════════╪════════╪════════╣"},
      {8, "║ Aмплитуда   ║        │        │        │        │        ║"},
      {9, "╟─────────────╫────────┼────────┼────────┼────────┼────────╢"},
      {10, "║ Нач. фаза ° ║        │        │        │        │        ║"},
      {11, "╚═════════════╩════════╧════════╧════════╧════════╧════════╝"},
      {12, "╔═════════════╦════════╤════════╤════════╤════════╤════════╗"},
      {13, "║ № гармоники ║    6   │    7   │    8   │    9   │   10   ║"},
      {14, "╠═════════════╬════════╪════════╪════════╪════════╪════════╣"},
      {15, "║ Aмплитуда   ║        │        │        │        │        ║"},
      {16, "╟─────────────╫────────┼────────┼────────┼────────┼────────╢"},
      {17, "║ Нач. фаза ° ║        │        │        │        │        ║"},
      {18, "╚═════════════╩════════╧════════╧════════╧════════╧════════╝"},
  };
  for (const auto& line : lines) EXPECT_EQ(rig.text_at(line.row, 10, 60), line.text) << line.row;
  EXPECT_EQ(rig.text_at(20, 12, 25), "Постоянная составляющая =");
  // Columns 8 and 71 are the outermost ones inside the borders at 7 and 72, so the colour is
  // checked right up to the frame.
  for (int row : {4, 8, 20, 21})
    for (int col : {8, 10, 40, 71}) EXPECT_EQ(rig.attr_at(row, col), 0x70) << row << ',' << col;
  EXPECT_EQ(rig.text_at(22, 7, 1), "╚");
  EXPECT_EQ(rig.text_at(22, 72, 1), "╝");
}

}  // namespace
}  // namespace synthesis
