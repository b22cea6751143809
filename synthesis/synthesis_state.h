// The program-wide variables of signal_synthesis that the spectrum input, the synthesis, the
// results table and the graph share. Arrays keep the 1-based numbering of harmonics and scales
// (element 0 unused); index them only through the accessors, which refuse a number out of range.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace synthesis {

struct SynthesisState {
  static constexpr int kHarmonics = 10;
  static constexpr int kTablePoints = 24;   // 0..345 degrees in steps of 15
  static constexpr int kCurvePoints = 600;  // 0..599 degrees in steps of 1
  static constexpr int kScales = 9;
  static constexpr int kScaleLabels = 8;

  // The spectrum: row 1 of Spectrum is HarmAmp, row 2 HarmPhase (degrees), columns 1..10.
  std::array<std::array<float, kHarmonics + 1>, 3> Spectrum{};
  float ConstComponent = 0;
  float DataEntered = 0;  // 1 once a spectrum with a non-zero amplitude has been accepted

  // The synthesised signal.
  std::array<std::array<float, kTablePoints>, 3> ValueTable{};  // (1, k): angle, (2, k): value
  float TableMax = 0;
  std::array<float, kCurvePoints> CurveValue{};  // the signal at d degrees, sign reversed
  float SignalMax = 0;
  float SignalMean = 0;
  float ScaleIndex = 0;  // 1..9 once synthesised

  // The graph's scales, filled at start-up.
  std::array<std::array<std::string, kScaleLabels + 1>, kScales + 1>
      ScaleLabel;  // no {}: clang 14 fails on it
  std::array<float, kScales + 1> ScaleValue{};

  std::string ResultKey;  // the key that ended the results table
  std::string GraphKey;   // the key that ended the graph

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
