// The synthesis of the signal from its spectrum: the 24-point table at 15-degree steps, the
// 600-point curve at 1-degree steps, the largest and the mean magnitude, and the graph's scale.
#pragma once

#include "synthesis/signal_spectrum.h"
#include "synthesis/synthesis_state.h"
#include "synthesis/synthesized_signal.h"

namespace synthesis {

// Pi as the programs have always taken it in every conversion between degrees and radians.
inline constexpr double kPi = 3.1415926;

// The signal of `spectrum`, a pure function: the screens, the batch mode and anything that tries
// a changed spectrum get the same values, bit for bit.
SynthesizedSignal Synthesize(const SignalSpectrum& spectrum);

// The program's own step on acceptance: the synthesised part of `state` from its spectrum.
void SYNTHESIZE(SynthesisState& state);

// The scale number 1..9 for a largest magnitude, each bound inclusive.
int ScaleIndexFor(float signal_max);

}  // namespace synthesis
