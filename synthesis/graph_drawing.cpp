#include "synthesis/graph_drawing.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/cp866.h"
#include "platform/screen_text.h"
#include "shell/plot.h"
#include "synthesis/value_format.h"
#include "toolkit/format_number.h"

namespace synthesis {

using namespace platform::literals;

namespace {

// The text column of the time axis's own label, at the right edge of the screen.
constexpr int kAxisEndCol = 81 - static_cast<int>(kAngleHeadWidth);

// A scale number as a table index; SYNTHESIZE leaves 1..9, anything else is kept inside.
std::size_t ScaleOf(float scale_index) {
  return static_cast<std::size_t>(
      std::clamp(toolkit::ToInteger(scale_index), 1, SynthesisState::kScales));
}

void DrawAxesGridAndTicks(shell::Plot& plot) {
  plot.Line({35, kOriginY}, {637, kOriginY});
  plot.Line({kOriginX, 10}, {kOriginX, 470});
  // The vertical dotted lines first, every 45 degrees, then the horizontal ones, every step.
  plot.DottedVerticals(shell::Ladder(85, 45, 13), 30, 450, 7);
  plot.DottedHorizontals(shell::Ladder(30, 42, 11), 40, 625, 9);
  plot.TicksAtX(shell::Ladder(85, 45, 12), 233, 247);
  plot.TicksAtY(shell::Ladder(30, 42, 11), 35, 49);
}

void DrawLabels(shell::Plot& plot, const SynthesisState& state, float scale_index,
                const SynthesisTexts& texts) {
  struct DegreeLabel {
    int col;
    std::string_view text;
  };
  constexpr DegreeLabel kDegrees[] = {{16, "90"},  {27, "180"}, {38, "270"},
                                      {49, "360"}, {61, "450"}, {72, "540"}};
  for (const auto& label : kDegrees) plot.Label(17, label.col, label.text);
  plot.Label(17, kAxisEndCol, texts.angle_head);

  const auto& labels = state.ScaleLabel[ScaleOf(scale_index)];
  constexpr int kValueRows[] = {3, 5, 8, 10, 13};  // +5 .. +1 steps
  for (std::size_t k = 1; k <= 5; ++k) plot.Label(kValueRows[k - 1], 2, labels[k]);
  plot.Label(16, 4, "0");
  constexpr int kNegativeRows[] = {18, 21, 24};  // -1 .. -3 steps
  for (std::size_t k = 6; k <= 8; ++k) plot.Label(kNegativeRows[k - 6], 1, labels[k]);
  plot.Label(1, 1, texts.value_head);
}

}  // namespace

namespace {

// The curve of `signal` about the axis at `axis_y`, from the origin of that axis.
std::vector<shell::PlotPoint> CurvePoints(const SynthesisState& scales,
                                          const SynthesizedSignal& signal, float scale_index,
                                          int axis_y) {
  std::vector<shell::PlotPoint> curve(kLastCurveDegree + 2);
  curve[0] = {kOriginX, static_cast<double>(axis_y)};
  for (int d = 0; d <= kLastCurveDegree; ++d)
    curve[static_cast<std::size_t>(d) + 1] = {
        static_cast<double>(kOriginX + d),
        static_cast<double>(CurveY(scales, signal, scale_index, d, axis_y))};
  return curve;
}

}  // namespace

int CurveY(const SynthesisState& scales, const SynthesizedSignal& signal, float scale_index, int d,
           int axis_y) {
  const long double full_scale = scales.ScaleValue[ScaleOf(scale_index)];
  return toolkit::ToInteger(
      static_cast<double>(axis_y + signal.CurveValue[static_cast<std::size_t>(d)] *
                                       static_cast<long double>(kFullScalePixels) / full_scale));
}

int CurveY(const SynthesisState& state, int d, int axis_y) {
  return CurveY(state, state, state.ScaleIndex, d, axis_y);
}

void DrawGraphOn(toolkit::Console& console, const SynthesisState& scales,
                 const SynthesizedSignal& signal, float scale_index, const SynthesisTexts& texts) {
  console.SetColors(shell::kPlotColour, shell::kPlotBackground);
  // The curve is cut off by the edges of the screen only, where a signal beyond the largest
  // scale runs off it.
  shell::Plot plot(console, toolkit::PixelRect{});
  DrawAxesGridAndTicks(plot);
  DrawLabels(plot, scales, scale_index, texts);
  // Twice, one pixel apart, so that the curve is two pixels thick; each pass starts at the origin
  // of its own axis.
  for (int axis_y : {kOriginY, kOriginY - 1})
    plot.Polyline(CurvePoints(scales, signal, scale_index, axis_y));
}

std::string GraphDescription(const SynthesisState& state, const SynthesisTexts& texts,
                             std::string_view title) {
  const auto& labels = state.ScaleLabel[ScaleOf(state.ScaleIndex)];
  auto figure = [](std::string_view label, std::string_view format, float value) {
    return platform::readable_label(label) + " = " +
           platform::readable_text(toolkit::FormatNumber(format, value));
  };
  std::string text(title);
  text += ": " + platform::readable_text(texts.value_head) + " " +
          platform::readable_text(labels[SynthesisState::kScaleLabels]) + " … " +
          platform::readable_text(labels[1]);
  text +=
      ", " + platform::readable_text(texts.angle_head) + " 0 … " + std::to_string(kLastCurveDegree);
  text += "; " + figure(texts.max_label, ValueFormatFor(state.TableMax), state.SignalMax);
  text += "; " + figure(texts.mean_label, kMeanFormat, state.SignalMean);
  return text;
}

void DrawGraph(toolkit::Console& console, const SynthesisState& state,
               const SynthesisTexts& texts) {
  shell::OpenGraphicsScreen(console);
  DrawGraphOn(console, state, state, state.ScaleIndex, texts);
}

void DrawDottedCurve(toolkit::Console& console, const SynthesisState& scales,
                     const SynthesizedSignal& signal, float scale_index) {
  console.SetColors(shell::kPlotColour, shell::kPlotBackground);
  shell::Plot plot(console, toolkit::PixelRect{});
  plot.DottedPolyline(CurvePoints(scales, signal, scale_index, kOriginY), kDotSpacing);
}

void ClearGraphics(toolkit::Console& console) {
  console.SetColors(0, shell::kPlotBackground);
  for (int y = 0; y < platform::Adapter::kGraphicsHeight; ++y)
    console.DrawLine(0, y, platform::Adapter::kGraphicsWidth - 1, y);
  console.SetColors(shell::kPlotColour, shell::kPlotBackground);
}

}  // namespace synthesis
