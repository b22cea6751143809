// The results of a synthesis as a file: the 24 points of the results table (the angle, the value
// as the table shows it and in full), the largest and the mean magnitude as its footer shows them,
// and the RMS value and the harmonic distortion of the spectrum.
#pragma once

#include "shell/results_file.h"
#include "synthesis/synthesis_state.h"

namespace synthesis {

shell::ResultsFile ResultsOf(const SynthesisState& state);

}  // namespace synthesis
