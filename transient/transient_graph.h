// The graph of a computed transient (F3 on the results table): u(t) above and i(t) below on the
// 640 x 480 graphics screen, each panel with its own scale, the time axis from 0 to the last
// computed point with the entered duration marked, the steady state as a dotted line, and the
// computed points joined by straight lines, in the style of the signal graph and through the same
// plot helper (shell/plot.h): each panel is a plot of its own.
#pragma once

#include <string>
#include <string_view>

#include "shell/shell.h"
#include "toolkit/console.h"
#include "transient/circuit_analysis.h"
#include "transient/transient_state.h"
#include "transient/transient_texts.h"

namespace transient {

// The key that opens it from the table.
inline constexpr int kGraphKey = 3;

// The full scale of a panel: the smallest of 1, 2.5 and 5 times a power of ten that is at least
// `largest` (1 for a curve that stays at 0).
double PanelScale(double largest);

// Switches to graphics mode and draws the whole graph of the point table.
void DrawTransientGraph(toolkit::Console& console, const TransientState& state,
                        const CircuitAnalysis& analysis, const TransientTexts& texts);

// The graph in words, for the screen's description: `title` (UTF-8), the value of each curve
// farthest from zero, the time axis, and the steady state: "Graph: u(t),V max 5; i(t),A max
// -0.8; t,s 0 … 6.5; Steady state: u(t),V 5, i(t),A 0".
std::string TransientGraphDescription(const TransientState& state, const CircuitAnalysis& analysis,
                                      const TransientTexts& texts, std::string_view title);

// Shows the graph until Esc; F1 opens its help, F2 saves its picture and F4 the analysis window.
// Returns in graphics mode: the table draws itself again.
void SHOWTRANSIENTGRAPH(TransientState& state, shell::Shell& shell, const TransientTexts& texts);

}  // namespace transient
