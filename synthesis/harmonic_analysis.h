// The spectrum of a signal given as samples of one period: the constant component and the
// amplitudes and initial phases of harmonics 1 to 10 in the program's own form
// s(θ) = A0 + Σ Ak·sin(k·x + φk), and how much of the signal the ten harmonics leave out.
#pragma once

#include <array>
#include <span>

#include "synthesis/synthesis_state.h"

namespace synthesis {

// Each sample fewer than this leaves harmonic 10 at or above half the sampling rate.
inline constexpr std::size_t kFewestSamples = 2 * SynthesisState::kHarmonics + 1;

struct HarmonicAnalysis {
  long double constant = 0;
  std::array<long double, SynthesisState::kHarmonics + 1> amplitude{};  // 1..10
  std::array<long double, SynthesisState::kHarmonics + 1> phase{};      // degrees, (-180, 180]
  long double residual_rms = 0;  // of the samples less the ten harmonics and the constant
};

// The samples stand at x = 2π n / N, n = 0 .. N - 1, N at least kFewestSamples.
HarmonicAnalysis AnalyseHarmonics(std::span<const float> samples);

}  // namespace synthesis
