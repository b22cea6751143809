/*
 * Applies one key at a time to a private copy of the entered spectrum. StartExploration makes the
 * copy and its first signal; Explore then either moves the chosen component or changes its value,
 * and after a change synthesises again and checks the scale. New values pass through the field's
 * text and back, so the copy holds what typing would give. ComponentAlone extracts the chosen part
 * as a spectrum of its own.
 */
#include "synthesis/spectrum_exploration.h"

#include <algorithm>
#include <cmath>

#include "shell/field_entry.h"
#include "synthesis/synthesize.h"

namespace synthesis {

namespace {

constexpr int kConstant = 0;
// How near a value may lie to a multiple of the step and count as on it (the float of a decimal).
constexpr long double kOnStep = 1e-4L;

// Scale numbers are held as floats; rounding and clamping to 1..9 keeps the lookup off the unused
// element 0 and inside the table.
std::size_t ScaleTableIndex(float scale) {
  return static_cast<std::size_t>(std::clamp(static_cast<int>(std::lround(scale)), 1,
                                             SynthesisState::kScales));
}

// The next multiple of `step` above (or below) `value`, within [low, high], as the field holds it.
float Stepped(float value, long double step, bool up, float low, float high,
              const shell::FieldConstants& field) {
  // With step 0.02, 0.05 is 2.5 steps: up gives 3, so 0.06, and down gives 2, so 0.04. The float
  // of 0.06 lies just under 3 steps; without the tolerance, up would yield 0.06 again and the key
  // would appear stuck.
  const long double steps = static_cast<long double>(value) / step;
  const long double next =
      up ? std::floor(steps + kOnStep) + 1 : std::ceil(steps - kOnStep) - 1;
  const long double clamped = std::clamp(next * step, static_cast<long double>(low),
                                         static_cast<long double>(high));
  return shell::ReadEntry(shell::FieldText(field, clamped));
}

float Turned(float phase, bool up, const shell::FieldConstants& field) {
  long double turned = static_cast<long double>(phase) + (up ? kPhaseStep : -kPhaseStep);
  // The range kept is above -180 up to and including 180: 170 + 15 = 185 becomes -175, while -165
  // - 15 = -180 becomes 180.
  if (turned > 180) turned -= 360;
  if (turned <= -180) turned += 360;
  return shell::ReadEntry(shell::FieldText(field, turned));
}

}  // namespace

// The assignment from state takes only its SignalSpectrum base, so later key presses cannot reach
// the entered data.
SpectrumExploration StartExploration(const SynthesisState& state) {
  SpectrumExploration exploration;
  exploration.spectrum = state;
  exploration.scale = state.ScaleIndex;
  exploration.signal = Synthesize(exploration.spectrum);
  return exploration;
}

void Explore(SpectrumExploration& exploration, ExploreKey key, const shell::FieldConstants& field,
             const SynthesisState& scales) {
  int& component = exploration.component;
  SignalSpectrum& spectrum = exploration.spectrum;
  const float limit = field.FieldLimit;
  // Taken from the scale before this key; if the key enlarges the scale, the coarser step applies
  // from the next press.
  const long double step =
      static_cast<long double>(scales.ScaleValue[ScaleTableIndex(exploration.scale)]) / 50;
  switch (key) {
    case ExploreKey::kPrevious:
      component = std::max(component - 1, kConstant);
      // Choosing a component leaves the spectrum unchanged, so the signal and scale stay valid and
      // the synthesis is skipped.
      return;
    case ExploreKey::kNext:
      component = std::min(component + 1, SignalSpectrum::kHarmonics);
      return;
    case ExploreKey::kUp:
    case ExploreKey::kDown: {
      const bool up = key == ExploreKey::kUp;
      if (component == kConstant)
        spectrum.ConstComponent = Stepped(spectrum.ConstComponent, step, up, -limit, limit, field);
      else
        spectrum.HarmAmp(component) =
            Stepped(spectrum.HarmAmp(component), step, up, 0, limit, field);
      break;
    }
    case ExploreKey::kPhaseUp:
    case ExploreKey::kPhaseDown:
      if (component == kConstant) return;  // a constant has no phase
      spectrum.HarmPhase(component) =
          Turned(spectrum.HarmPhase(component), key == ExploreKey::kPhaseUp, field);
      break;
  }
  exploration.signal = Synthesize(spectrum);
  const float full_scale = scales.ScaleValue[ScaleTableIndex(exploration.scale)];
  // The scale is replaced only when the curve outgrows it; lowering an amplitude keeps the present
  // scale and therefore the present step.
  if (exploration.signal.SignalMax > full_scale)
    exploration.scale = static_cast<float>(ScaleIndexFor(exploration.signal.SignalMax));
}

// Components not copied keep the zeros of a fresh spectrum, so synthesising the result gives the
// chosen part's curve only.
SignalSpectrum ComponentAlone(const SpectrumExploration& exploration) {
  SignalSpectrum alone;
  if (exploration.component == kConstant) {
    alone.ConstComponent = exploration.spectrum.ConstComponent;
  } else {
    alone.HarmAmp(exploration.component) = exploration.spectrum.HarmAmp(exploration.component);
    alone.HarmPhase(exploration.component) =
        exploration.spectrum.HarmPhase(exploration.component);
  }
  return alone;
}

}  // namespace synthesis
