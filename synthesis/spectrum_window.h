// The spectrum input window: its frame, the two five-column tables of amplitudes and initial
// phases, the constant-component label, and the cells that the numeric field types into.
#pragma once

#include "toolkit/window_stack.h"

namespace synthesis {

struct SpectrumTexts;

// A cell as (window row, window column) of the spectrum window.
struct SpectrumCell {
  int row;
  int col;
  bool operator==(const SpectrumCell&) const = default;
};

SpectrumCell AmplitudeCell(int h);  // harmonics 1..10
SpectrumCell PhaseCell(int h);
inline constexpr SpectrumCell kConstComponentCell{17, 31};

// Opens the window (with its growth animation) and writes the title, table lines and label.
void OpenSpectrumWindow(toolkit::WindowStack& windows, const SpectrumTexts& texts);

}  // namespace synthesis
