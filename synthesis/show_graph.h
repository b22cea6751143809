// The graph task: the synthesised signal on the graphics screen until one key is pressed.
#pragma once

#include "shell/shell.h"
#include "synthesis/synthesis_state.h"
#include "synthesis/synthesis_texts.h"

namespace synthesis {

// Draws the graph, waits for one key (F1 is an ordinary key here) and returns in text mode;
// without an accepted spectrum, the no-data box and no graphics.
void SHOWGRAPH(shell::Shell& shell, SynthesisState& state, const SynthesisTexts& texts);

}  // namespace synthesis
