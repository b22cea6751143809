// What the synthesis derives from a spectrum: the 24-point table at 15-degree steps, the
// 600-point curve at 1-degree steps, the largest and the mean magnitude, and the graph's scale.
#pragma once

#include <array>

namespace synthesis {

struct SynthesizedSignal {
  static constexpr int kTablePoints = 24;   // 0..345 degrees in steps of 15
  static constexpr int kCurvePoints = 600;  // 0..599 degrees in steps of 1

  std::array<std::array<float, kTablePoints>, 3> ValueTable{};  // (1, k): angle, (2, k): value
  float TableMax = 0;
  std::array<float, kCurvePoints> CurveValue{};  // the signal at d degrees, sign reversed
  float SignalMax = 0;
  float SignalMean = 0;
  float ScaleIndex = 0;  // 1..9 once synthesised
};

}  // namespace synthesis
