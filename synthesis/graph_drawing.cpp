#include "synthesis/graph_drawing.h"

#include <algorithm>
#include <string_view>

#include "platform/cp866.h"
#include "toolkit/format_number.h"

namespace synthesis {

using namespace platform::literals;

namespace {

constexpr int kDrawingColour = 1;
constexpr int kBackground = 8;
// The text column of the time axis's own label, at the right edge of the screen.
constexpr int kAxisEndCol = 81 - static_cast<int>(kAngleHeadWidth);

// The scale in use as a table index; SYNTHESIZE leaves 1..9, anything else is kept inside.
std::size_t ScaleOf(const SynthesisState& state) {
  return static_cast<std::size_t>(
      std::clamp(toolkit::ToInteger(state.ScaleIndex), 1, SynthesisState::kScales));
}

void Label(toolkit::Console& console, int row, int col, std::string_view text) {
  console.Locate(row, col);
  console.WriteText(text);
}

void DrawAxesGridAndTicks(toolkit::Console& console) {
  console.DrawLine(35, kOriginY, 637, kOriginY);
  console.DrawLine(kOriginX, 10, kOriginX, 470);
  // The vertical dotted lines first, every 45 degrees, then the horizontal ones, every step.
  for (int x = 85; x <= 625; x += 45)
    for (int y = 30; y <= 450; y += 7) console.SetPixel(x, y);
  for (int y = 30; y <= 450; y += 42)
    for (int x = 40; x <= 625; x += 9) console.SetPixel(x, y);
  for (int k = 1; k <= 12; ++k) console.DrawLine(40 + 45 * k, 233, 40 + 45 * k, 247);
  for (int k = 1; k <= 11; ++k) console.DrawLine(35, 42 * k - 12, 49, 42 * k - 12);
}

void DrawLabels(toolkit::Console& console, const SynthesisState& state,
                const SynthesisTexts& texts) {
  struct DegreeLabel {
    int col;
    std::string_view text;
  };
  constexpr DegreeLabel kDegrees[] = {{16, "90"},  {27, "180"}, {38, "270"},
                                      {49, "360"}, {61, "450"}, {72, "540"}};
  for (const auto& label : kDegrees) Label(console, 17, label.col, label.text);
  Label(console, 17, kAxisEndCol, texts.angle_head);

  const auto& labels = state.ScaleLabel[ScaleOf(state)];
  constexpr int kValueRows[] = {3, 5, 8, 10, 13};  // +5 .. +1 steps
  for (std::size_t k = 1; k <= 5; ++k) Label(console, kValueRows[k - 1], 2, labels[k]);
  Label(console, 16, 4, "0");
  constexpr int kNegativeRows[] = {18, 21, 24};  // -1 .. -3 steps
  for (std::size_t k = 6; k <= 8; ++k) Label(console, kNegativeRows[k - 6], 1, labels[k]);
  Label(console, 1, 1, texts.value_head);
}

}  // namespace

int CurveY(const SynthesisState& state, int d, int axis_y) {
  const long double full_scale = state.ScaleValue[ScaleOf(state)];
  return toolkit::ToInteger(
      static_cast<double>(axis_y + state.CurveValue[static_cast<std::size_t>(d)] *
                                       static_cast<long double>(kFullScalePixels) / full_scale));
}

void DrawGraph(toolkit::Console& console, const SynthesisState& state,
               const SynthesisTexts& texts) {
  console.SetScreenMode(11);
  console.SetColors(kDrawingColour, kBackground);
  DrawAxesGridAndTicks(console);
  DrawLabels(console, state, texts);
  // Twice, one pixel apart, so that the curve is two pixels thick.
  for (int axis_y : {kOriginY, kOriginY - 1}) {
    console.SetPixel(kOriginX, axis_y);
    for (int d = 0; d <= kLastCurveDegree; ++d)
      console.DrawLineTo(kOriginX + d, CurveY(state, d, axis_y));
  }
}

}  // namespace synthesis
