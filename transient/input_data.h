// The data input of transient_analysis: the six coefficients of the two state equations, the
// initial conditions and the duration, typed into the cells of a picture of the equations in a
// fixed order, checked, corrected one at a time by their number and, once accepted, integrated.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/shell.h"
#include "transient/transient_state.h"
#include "transient/transient_texts.h"

namespace transient {

// With `typed`, the first input takes those texts (by entry number - 1) as typed into the cells,
// and the task waits first in the check dialog.
void INPUTDATA(TransientState& state, shell::Shell& shell, const TransientTexts& texts,
               const std::array<std::string, 9>* typed = nullptr);

// DataCheck of the entered values: 0 when the duration or all four factors of the state
// variables are 0.
float DataCheckOf(const TransientDataRecord& data);

// A value's cell on the picture, by its entry number 1..9 (the number the correction asks for).
struct InputCell {
  float TransientDataRecord::*value;
  std::string_view name;  // the value's name in a data file: "tk", "a10", ...
  int row;                // window row and column of the cell
  int col;
  int NonNegative;
  bool coefficient;  // a shaded cell of the equations
};
const InputCell& CellOfEntry(int entry);

}  // namespace transient
