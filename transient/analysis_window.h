// The analysis window (F4 on the results table and on its graph): the characteristic equation,
// its roots, the kind of transient, its time constants and duration, the steady state, the
// closed-form solution and how far the table is from it, over whatever the screen shows, until a
// key is pressed.
#pragma once

#include <string>
#include <vector>

#include "shell/shell.h"
#include "transient/circuit_analysis.h"
#include "transient/transient_state.h"
#include "transient/transient_texts.h"

namespace transient {

// The key that opens it.
inline constexpr int kAnalysisKey = 4;

struct AnalysisLine {
  int row;  // of the window
  std::string text;
};

// The window's lines, each no wider than kAnalysisTextWidth.
std::vector<AnalysisLine> AnalysisLines(const CircuitAnalysis& analysis,
                                        const AnalysisTexts& texts);

// Opens the window over the screen, waits for any key, and removes it.
void SHOWANALYSIS(const TransientState& state, shell::Shell& shell, const TransientTexts& texts);

}  // namespace transient
