// The picture of the signal graph on the 640 x 480 graphics screen: axes, dotted grid, ticks,
// labels and the curve drawn twice for a line two pixels thick.
#pragma once

#include <string>
#include <string_view>

#include "synthesis/synthesis_state.h"
#include "synthesis/synthesis_texts.h"
#include "toolkit/console.h"

namespace synthesis {

// The origin of the graph (0 degrees, value 0) and the full-scale height in pixels.
inline constexpr int kOriginX = 40;
inline constexpr int kOriginY = 240;
inline constexpr int kFullScalePixels = 210;
inline constexpr int kLastCurveDegree = 585;

// The dots of a dotted curve, so many pixels apart.
inline constexpr int kDotSpacing = 3;

// Switches to graphics mode and draws the whole graph from CurveValue and ScaleIndex.
void DrawGraph(toolkit::Console& console, const SynthesisState& state, const SynthesisTexts& texts);

// Draws the graph of `signal` at the scale `scale_index` (the tables of `scales`) on the graphics
// screen as it stands: on a cleared screen the picture DrawGraph draws for that signal and scale.
void DrawGraphOn(toolkit::Console& console, const SynthesisState& scales,
                 const SynthesizedSignal& signal, float scale_index, const SynthesisTexts& texts);

// The curve of `signal` (one pass, about the axis) as dots kDotSpacing pixels apart.
void DrawDottedCurve(toolkit::Console& console, const SynthesisState& scales,
                     const SynthesizedSignal& signal, float scale_index);

// Every pixel of the graphics screen back to the background, staying in graphics mode.
void ClearGraphics(toolkit::Console& console);

// The graph in words, for the screen's description: `title` (what is drawn, UTF-8), the value
// axis's range as its labels give it, the angles of the curve, the maximum and the mean as the
// results table shows them: "Graph of the signal: Aout -0.6 … 1.0, X° 0 … 585; Amax = 1.000;
// Amean = 0.6366".
std::string GraphDescription(const SynthesisState& state, const SynthesisTexts& texts,
                             std::string_view title);

// The screen row of the curve at d degrees for a pass drawn about `axis_y`.
int CurveY(const SynthesisState& state, int d, int axis_y);
int CurveY(const SynthesisState& scales, const SynthesizedSignal& signal, float scale_index, int d,
           int axis_y);

}  // namespace synthesis
