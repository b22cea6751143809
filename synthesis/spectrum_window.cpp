#include "synthesis/spectrum_window.h"

#include <string_view>

#include "platform/cp866.h"
#include "toolkit/format_number.h"
#include "toolkit/menu.h"

namespace synthesis {

using namespace platform::literals;

namespace {

// Harmonics 1-5 are in the upper table, 6-10 in the lower one.
int TableOf(int h) {
  return static_cast<int>(toolkit::Floor(h / 5.9));
}

}  // namespace

SpectrumCell AmplitudeCell(int h) {
  const int t = TableOf(h);
  return {5 + 7 * t, 9 * h + 10 - 45 * t};
}

SpectrumCell PhaseCell(int h) {
  const int t = TableOf(h);
  return {7 + 7 * t, 9 * h + 10 - 45 * t};
}

void OpenSpectrumWindow(toolkit::WindowStack& windows) {
  windows.MAKEWINDOW(3, 7, 20, 66, toolkit::COLORATTR(0, 7), 2, 2, 1);
  windows.TITLEWINDOW(2, "═╡   Амплитуды и начальные фазы гармоник  ╞"_cp);
  constexpr std::string_view kTop =
      "╔═════════════╦════════╤════════╤════════╤════════╤════════╗"_cp;
  constexpr std::string_view kHead =
      "╠═════════════╬════════╪════════╪════════╪════════╪════════╣"_cp;
  constexpr std::string_view kAmplitude =
      "║ Aмплитуда   ║        │        │        │        │        ║"_cp;
  constexpr std::string_view kBetween =
      "╟─────────────╫────────┼────────┼────────┼────────┼────────╢"_cp;
  constexpr std::string_view kPhase =
      "║ Нач. фаза ° ║        │        │        │        │        ║"_cp;
  constexpr std::string_view kBottom =
      "╚═════════════╩════════╧════════╧════════╧════════╧════════╝"_cp;
  struct Line {
    int row;
    std::string_view text;
  };
  const Line lines[] = {
      {2, kTop},
      {3, "║ № гармоники ║    1   │    2   │    3   │    4   │    5   ║"_cp},
      {4, kHead},
      {5, kAmplitude},
      {6, kBetween},
      {7, kPhase},
      {8, kBottom},
      {9, kTop},
      {10, "║ № гармоники ║    6   │    7   │    8   │    9   │   10   ║"_cp},
      {11, kHead},
      {12, kAmplitude},
      {13, kBetween},
      {14, kPhase},
      {15, kBottom},
  };
  for (const auto& line : lines) windows.WPRINT(line.row, 3, line.text);
  windows.WPRINT(17, 5, "Постоянная составляющая ="_cp);
}

}  // namespace synthesis
