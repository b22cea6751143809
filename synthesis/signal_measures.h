// Two values of a synthesised signal that a student is asked for besides the table, both from its
// spectrum: the RMS value and the total harmonic distortion.
#pragma once

#include <optional>

#include "synthesis/signal_spectrum.h"

namespace synthesis {

// sqrt(A0² + Σ Ak²/2) over harmonics 1..10, A0 the constant component.
float SignalRms(const SignalSpectrum& spectrum);

// sqrt(Σ_{k=2..10} Ak²) / A1; none when A1 = 0.
std::optional<float> HarmonicDistortion(const SignalSpectrum& spectrum);

}  // namespace synthesis
