/*
 * Reduces a spectrum to single figures directly from its amplitudes, without sampling the signal;
 * phases play no part, and the sums run in long double until the final narrowing to float.
 */
#include "synthesis/signal_measures.h"

#include <cmath>

namespace synthesis {

float SignalRms(const SignalSpectrum& spectrum) {
  const long double a0 = spectrum.ConstComponent;
  long double sum = a0 * a0;
  for (int h = 1; h <= SignalSpectrum::kHarmonics; ++h) {
    const long double a = spectrum.HarmAmp(h);
    // Mean square of a sine: amplitude 2 alone adds 2, giving sqrt(2), about 1.414.
    sum += a * a / 2;
  }
  return static_cast<float>(std::sqrt(sum));
}

std::optional<float> HarmonicDistortion(const SignalSpectrum& spectrum) {
  const long double a1 = spectrum.HarmAmp(1);
  if (a1 == 0) return std::nullopt;
  long double sum = 0;
  for (int h = 2; h <= SignalSpectrum::kHarmonics; ++h) {
    const long double a = spectrum.HarmAmp(h);
    sum += a * a;
  }
  return static_cast<float>(std::sqrt(sum) / a1);
}

}  // namespace synthesis
