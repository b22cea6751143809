// The spectrum of a periodic signal, as the input screen and a spectrum file give it: the
// amplitudes and initial phases of harmonics 1 to 10 and the constant component. It is what the
// synthesis takes; everything derived from it is in SynthesizedSignal.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace synthesis {

struct SignalSpectrum {
  static constexpr int kHarmonics = 10;

  // Row 1 is HarmAmp, row 2 HarmPhase (degrees), columns 1..10 the harmonic's number; row 0 and
  // column 0 are unused, kept for the 1-based numbering. Index only through the accessors.
  std::array<std::array<float, kHarmonics + 1>, 3> Spectrum{};
  float ConstComponent = 0;

  float& HarmAmp(int h) { return Spectrum[1].at(harmonic(h)); }
  float& HarmPhase(int h) { return Spectrum[2].at(harmonic(h)); }
  float HarmAmp(int h) const { return Spectrum[1].at(harmonic(h)); }
  float HarmPhase(int h) const { return Spectrum[2].at(harmonic(h)); }

 private:
  static std::size_t harmonic(int h) {
    if (h < 1 || h > kHarmonics) throw std::out_of_range("harmonic number out of range");
    return static_cast<std::size_t>(h);
  }
};

}  // namespace synthesis
