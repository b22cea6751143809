// What the complex calculator's keys do to its state, apart from drawing: typing a number, the
// sign change and erasing, the four operations completed strictly from left to right (CALCEVAL),
// Enter, Esc, the square root, the exponential and algebraic forms (phase in degrees, with
// pi = 3.1415926) and the memory.
//
// A value beyond the double range, read from a text or reached by any intermediate step, ends
// nothing: the key's action is dropped, the calculator is reset as by Esc with the memory kept,
// and the outcome tells the screen to report the overflow.
#pragma once

#include "platform/key.h"
#include "synthesis/calculator_state.h"

namespace synthesis {

enum class CalcOutcome {
  kIgnored,   // the key does nothing, not even a redraw
  kShow,      // redraw the calculator (CALCSHOW)
  kOverflow,  // reset as by Esc; redraw and report the overflow
};

// One pass of the key loop for a key read: sets CalcKey and KeyCode and acts on the key's row
// of the code table. Whenever the outcome asks for a redraw, the shown texts are already brought
// up to date (PrepareShownTexts).
CalcOutcome CalcKeyAction(CalculatorState& state, const platform::KeyString& key);

// Completes the pending operation with the number read from the texts; false on overflow, in
// which case nothing has changed. Does not redraw.
bool CALCEVAL(CalculatorState& state);

// The values set on every entry of the calculator: numbers, memory and texts cleared, layout
// constants set. CalcState, CalcKey and KeyCode are kept.
void ResetOnEntry(CalculatorState& state);

// The state changes of CALCSHOW: the memory texts made from the memory (a zero part empty) and
// the leading blank of NUMTEXT removed from the number's texts.
void PrepareShownTexts(CalculatorState& state);

}  // namespace synthesis
