// The complex calculator of signal_synthesis: its window with the legend, the key loop, the
// display of the memory, the number and the operation (CALCSHOW), and leaving it with F10.
#pragma once

#include "synthesis/calculator_state.h"
#include "synthesis/synthesis_texts.h"
#include "toolkit/console.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_stack.h"

namespace synthesis {

// The handlers the calculator binds to F1 and F10 besides its own.
struct CalculatorHandlers {
  toolkit::Console::Handler help;          // F1 while the calculator runs
  toolkit::Console::Handler main_help;     // F1 once it has been left
  toolkit::Console::Handler exit_routine;  // F10 once it has been left
};

// Runs the calculator until F10 (the caller clears CalcLeave first). Returns with the calculator
// window removed and F1 and F10 bound to the main help and the exit routine.
void CALCULATOR(toolkit::Toolkit& tk, CalculatorState& state, const CalculatorHandlers& handlers,
                const CalculatorTexts& texts);

// Redraws the operation field, the memory line, the number line and the underline in the
// calculator window, which must be the current window.
void CALCSHOW(toolkit::WindowStack& windows, CalculatorState& state);

// The F10 handler while the calculator runs: asks the key loop to leave and binds F1 and F10
// back. The calculator's own loop removes its window as soon as the handler has returned, so
// that F10 pressed inside a help or about window leaves that window to its own handler.
void CALCLEAVE(toolkit::Console& console, CalculatorState& state,
               const CalculatorHandlers& handlers);

}  // namespace synthesis
