// The picture of the signal graph on the 640 x 480 graphics screen: axes, dotted grid, ticks,
// labels and the curve drawn twice for a line two pixels thick.
#pragma once

#include "synthesis/synthesis_state.h"
#include "synthesis/synthesis_texts.h"
#include "toolkit/console.h"

namespace synthesis {

// The origin of the graph (0 degrees, value 0) and the full-scale height in pixels.
inline constexpr int kOriginX = 40;
inline constexpr int kOriginY = 240;
inline constexpr int kFullScalePixels = 210;
inline constexpr int kLastCurveDegree = 585;

// Switches to graphics mode and draws the whole graph from CurveValue and ScaleIndex.
void DrawGraph(toolkit::Console& console, const SynthesisState& state, const SynthesisTexts& texts);

// The screen row of the curve at d degrees for a pass drawn about `axis_y`.
int CurveY(const SynthesisState& state, int d, int axis_y);

}  // namespace synthesis
