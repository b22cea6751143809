#include "synthesis/synthesize.h"

#include <array>
#include <cmath>

namespace synthesis {

namespace {

constexpr long double kPiL = kPi;  // the double constant, carried in extended precision

// sin(angle) · amplitude + sum, rounded to a single as that formula in extended precision rounds.
// The double sine is far quicker than the extended one and almost always rounds alike: it is
// taken when the whole interval that the extended result can lie in rounds to one single. The
// interval's half width bounds the difference of the two sines, 2^-52 (|angle| + 1) (the angle
// rounded to double, and an ulp of either sine), with room to spare, and the rounding of the
// extended products and sums.
float AddTerm(long double angle, float amplitude, float sum) {
  const long double quick =
      static_cast<long double>(std::sin(static_cast<double>(angle))) * amplitude + sum;
  const long double bound = (std::fabs(angle) + 1) * 0x1p-50L * std::fabs(amplitude) +
                            (std::fabs(quick) + std::fabs(sum)) * 0x1p-60L;
  const auto low = static_cast<float>(quick - bound);
  const auto high = static_cast<float>(quick + bound);
  if (low == high) return low;
  return static_cast<float>(std::sin(angle) * amplitude + sum);
}

// The ten harmonics at x: each term in extended precision, the running sum stored as a single
// after every harmonic. A harmonic of amplitude 0 adds exactly nothing (its term is a zero), so
// its sine is not computed.
float AddHarmonics(const SignalSpectrum& spectrum, float x) {
  float sum = 0;
  for (int h = 1; h <= SignalSpectrum::kHarmonics; ++h) {
    const float amplitude = spectrum.HarmAmp(h);
    if (amplitude == 0) continue;
    sum = AddTerm(static_cast<long double>(x) * h + kPiL * spectrum.HarmPhase(h) / 180, amplitude,
                  sum);
  }
  return sum;
}

}  // namespace

int ScaleIndexFor(float signal_max) {
  constexpr std::array<float, 8> kUpperBounds = {0.25f, 1, 2.5f, 5, 10, 25, 50, 100};
  int index = 1;
  for (float bound : kUpperBounds) {
    if (signal_max <= bound) return index;
    ++index;
  }
  return index;
}

SynthesizedSignal Synthesize(const SignalSpectrum& spectrum) {
  SynthesizedSignal signal;
  auto& angle = signal.ValueTable[1];
  auto& value = signal.ValueTable[2];
  for (int k = 0; k < SynthesizedSignal::kTablePoints; ++k) {
    const auto i = static_cast<std::size_t>(k);
    angle[i] = static_cast<float>(15 * k);
    const auto x = static_cast<float>(15 * k * kPiL / 180);
    value[i] = AddHarmonics(spectrum, x);
    value[i] = static_cast<float>(static_cast<long double>(spectrum.ConstComponent) + value[i]);
    if (std::fabs(value[i]) > signal.TableMax) signal.TableMax = std::fabs(value[i]);
  }

  float sum = 0;
  for (int d = 0; d < SynthesizedSignal::kCurvePoints; ++d) {
    auto& curve = signal.CurveValue[static_cast<std::size_t>(d)];
    const auto x = static_cast<float>(kPiL * d / 180);
    curve = AddHarmonics(spectrum, x);
    curve = static_cast<float>(-static_cast<long double>(curve) - spectrum.ConstComponent);
    if (std::fabs(curve) > signal.SignalMax) signal.SignalMax = std::fabs(curve);
    if (d < 360) sum = sum + std::fabs(curve);
  }
  signal.SignalMean = static_cast<float>(static_cast<long double>(sum) / 360);
  signal.ScaleIndex = static_cast<float>(ScaleIndexFor(signal.SignalMax));
  return signal;
}

void SYNTHESIZE(SynthesisState& state) {
  static_cast<SynthesizedSignal&>(state) = Synthesize(state);
}

}  // namespace synthesis
