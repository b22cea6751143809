// The exploration of a spectrum on the graph (F3), a screen beyond the original program: one
// component at a time is changed and the signal it gives is computed again at once, with the
// synthesis the input screen's acceptance runs. What changes is a copy; the entered data stay as
// they were until the student keeps the copy.
//
// The step rule: Up/Down change the chosen amplitude (or the constant) by a fiftieth of the full
// scale the graph is drawn at (0.005 at scale 0.25, 0.02 at 1, 0.05 at 2.5, ... 10 at 500), to the
// next multiple of that step, so that the whole height of the graph is crossed in 50 presses and
// every value a typical spectrum shows is reached, at two digits, in a few dozen; an amplitude stays
// within 0 and the field's limit, the constant within the limit either way. PgUp/PgDn turn the
// initial phase by 15 degrees and keep it within -180..180 (past 180 it comes back from -165).
// Every value is one the input field holds, so that the kept spectrum is the one typing it gives.
#pragma once

#include "shell/program_table.h"
#include "synthesis/signal_spectrum.h"
#include "synthesis/synthesis_state.h"
#include "synthesis/synthesized_signal.h"

namespace synthesis {

struct SpectrumExploration {
  SignalSpectrum spectrum;
  int component = 1;  // 0 the constant, 1..10 the harmonics
  float scale = 1;    // the scale number the graph is drawn at
  SynthesizedSignal signal;
};

enum class ExploreKey { kPrevious, kNext, kUp, kDown, kPhaseUp, kPhaseDown };

inline constexpr float kPhaseStep = 15;

// The exploration of the entered spectrum, on harmonic 1 at the graph's own scale.
SpectrumExploration StartExploration(const SynthesisState& state);

// One key of the exploration: the component chosen, or its value changed and the signal computed
// again; the scale stays while the curve fits it, else it is the one the graph would choose.
void Explore(SpectrumExploration& exploration, ExploreKey key, const shell::FieldConstants& field,
             const SynthesisState& scales);

// The spectrum of the chosen component alone (the constant, or one harmonic).
SignalSpectrum ComponentAlone(const SpectrumExploration& exploration);

}  // namespace synthesis
