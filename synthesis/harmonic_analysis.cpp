#include "synthesis/harmonic_analysis.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "synthesis/synthesize.h"

namespace synthesis {

HarmonicAnalysis AnalyseHarmonics(std::span<const float> samples) {
  HarmonicAnalysis result;
  const std::size_t count = samples.size();
  if (count == 0) return result;
  const long double n = static_cast<long double>(count);
  constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;

  long double sum = 0;
  for (float sample : samples) sum += sample;
  result.constant = sum / n;

  // The sine and cosine parts of each harmonic; s = A0 + Σ (b sin kx + a cos kx), and
  // b sin kx + a cos kx = A sin(kx + φ) with A cos φ = b, A sin φ = a.
  std::array<long double, SynthesisState::kHarmonics + 1> sine{}, cosine{};
  for (int k = 1; k <= SynthesisState::kHarmonics; ++k) {
    long double b = 0, a = 0;
    for (std::size_t i = 0; i < count; ++i) {
      // The index times k, reduced to one period before the division keeps the angle exact.
      const auto turn = static_cast<long double>((i * static_cast<std::size_t>(k)) % count);
      const long double x = kTwoPi * turn / n;
      b += samples[i] * std::sin(x);
      a += samples[i] * std::cos(x);
    }
    const auto h = static_cast<std::size_t>(k);
    sine[h] = 2 * b / n;
    cosine[h] = 2 * a / n;
    result.amplitude[h] = std::hypot(sine[h], cosine[h]);
    // The program turns degrees into radians with its own pi; the same pi turns them back.
    long double phase = std::atan2(cosine[h], sine[h]) * 180 / static_cast<long double>(kPi);
    if (phase <= -180) phase += 360;
    result.phase[h] = phase;
  }

  long double squares = 0;
  for (std::size_t i = 0; i < count; ++i) {
    long double rest = samples[i] - result.constant;
    for (std::size_t h = 1; h <= SynthesisState::kHarmonics; ++h) {
      const auto turn = static_cast<long double>((i * h) % count);
      const long double x = kTwoPi * turn / n;
      rest -= sine[h] * std::sin(x) + cosine[h] * std::cos(x);
    }
    squares += rest * rest;
  }
  result.residual_rms = std::sqrt(squares / n);
  return result;
}

}  // namespace synthesis
