// The results task: the 24-point table of the signal with its largest and mean magnitude.
#pragma once

#include "shell/shell.h"
#include "synthesis/synthesis_state.h"
#include "synthesis/synthesis_texts.h"

namespace synthesis {

// Shows the table until any key is pressed; without an accepted spectrum, the no-data box.
void SHOWTABLE(shell::Shell& shell, SynthesisState& state, const SynthesisTexts& texts);

}  // namespace synthesis
