// The panel of the results table: two sunken wells of twelve rows with the 24 points of the
// signal, and a footer well with its largest and mean magnitude.
#pragma once

#include "synthesis/synthesis_state.h"
#include "synthesis/synthesis_texts.h"
#include "toolkit/console.h"

namespace synthesis {

// Draws the whole panel over the results screen, with the values of the last synthesis.
void DrawResultsTable(toolkit::Console& console, const SynthesisState& state,
                      const SynthesisTexts& texts);

}  // namespace synthesis
