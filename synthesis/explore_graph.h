// The exploration of the spectrum on the graph screen (F3 there), beyond the original program: a
// line over the graph names the chosen component and the measures of the signal, the component
// alone is a dotted curve under the sum, and every key is drawn at once.
#pragma once

#include "shell/shell.h"
#include "synthesis/synthesis_state.h"
#include "synthesis/synthesis_texts.h"

namespace synthesis {

// The key that starts it from the graph.
inline constexpr int kExploreKey = 3;

// Runs the exploration over the graph of the entered data until Enter or Esc. Enter keeps the
// explored spectrum as the entered data (accepted and synthesised as the input screen leaves
// them); Esc leaves the data as they were. Either way the graph of the entered data is drawn again
// as the graph screen shows it. Enter does nothing while every amplitude is 0.
void EXPLOREGRAPH(shell::Shell& shell, SynthesisState& state, const SynthesisTexts& texts);

// The graph screen's own key line, under the graph.
void DrawGraphKeyLine(toolkit::Console& console, std::string_view keys);

}  // namespace synthesis
