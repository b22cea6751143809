// The spectrum input task: the student types the amplitudes and initial phases of harmonics 1 to
// 10 and the constant component, corrects single items in the check dialog, and on acceptance the
// signal is synthesised.
#pragma once

#include "shell/shell.h"
#include "synthesis/synthesis_state.h"
#include "synthesis/synthesis_texts.h"

namespace synthesis {

// Returns only after a spectrum with a non-zero amplitude has been accepted and synthesised.
void INPUTSPECTRUM(shell::Shell& shell, SynthesisState& state, const SynthesisTexts& texts);

// The data check of a spectrum: the constant component alone is no signal, some amplitude of
// harmonics 1 to 10 must be non-zero.
bool HasHarmonic(const SignalSpectrum& spectrum);

}  // namespace synthesis
