// The program-wide variables of signal_synthesis that the spectrum input, the synthesis, the
// results table and the graph share: the spectrum (the input), what SYNTHESIZE derives from it,
// and the graph's scales. Arrays keep the 1-based numbering of harmonics and scales (element 0
// unused); index the spectrum only through its accessors, which refuse a number out of range.
#pragma once

#include <array>
#include <string>

#include "synthesis/signal_spectrum.h"
#include "synthesis/synthesized_signal.h"

namespace synthesis {

// The spectrum and the synthesised signal are bases, so that the program's variables keep their
// own names (state.HarmAmp(h), state.CurveValue) while a pure computation takes or gives only
// its part (Synthesize in synthesize.h).
struct SynthesisState : SignalSpectrum, SynthesizedSignal {
  static constexpr int kScales = 9;
  static constexpr int kScaleLabels = 8;

  float DataEntered = 0;  // 1 once a spectrum with a non-zero amplitude has been accepted

  // The graph's scales, filled at start-up.
  std::array<std::array<std::string, kScaleLabels + 1>, kScales + 1>
      ScaleLabel;  // no {}: clang 14 fails on it
  std::array<float, kScales + 1> ScaleValue{};

  std::string ResultKey;  // the key that ended the results table
  std::string GraphKey;   // the key that ended the graph
};

}  // namespace synthesis
