/*
 * Checks the effective value and the distortion of a spectrum against figures worked out
 * beforehand. Each case is written into a new state, which SignalRms and HarmonicDistortion read
 * at once: no signal is synthesized first, since both work from the constant and the amplitudes
 * alone. The floats are compared exactly, so a change in rounding fails here too.
 */
#include "synthesis/signal_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

#include "synthesis/synthesis_state.h"

namespace synthesis {
namespace {

struct MeasureCase {
  float constant;
  std::map<int, float> amplitudes;
  float rms;
  // Empty when harmonic 1 has no amplitude: the distortion is relative to it, so there is nothing
  // to divide by.
  std::optional<float> thd;
};

class SignalMeasures : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(SignalMeasures, FollowTheirFormulasOverTheSpectrum) {
  const MeasureCase& c = GetParam();
  SynthesisState state;
  state.ConstComponent = c.constant;
  for (auto [h, a] : c.amplitudes) state.HarmAmp(h) = a;
  state.HarmPhase(1) = 90;  // phases play no part
  EXPECT_EQ(SignalRms(state), c.rms);
  EXPECT_EQ(HarmonicDistortion(state), c.thd);
}

// The square of the RMS is the constant squared plus half of each amplitude squared: 3 and 4 give
// sqrt(9 + 8) = 4.1231, whatever the sign of the constant. Ten amplitudes of 400 give a distortion
// of sqrt(9 * 400^2) / 400 = 3.
INSTANTIATE_TEST_SUITE_P(Spectra, SignalMeasures,
                         ::testing::Values(MeasureCase{0, {{1, 1}}, 0.70710677f, 0.0f},
                                           MeasureCase{3, {{1, 4}}, 4.1231055f, 0.0f},
                                           MeasureCase{-3, {{1, 4}}, 4.1231055f, 0.0f},
                                           MeasureCase{0, {{2, 2}}, 1.4142135f, std::nullopt},
                                           MeasureCase{0, {{1, 3}, {2, 4}}, 3.5355339f, 4.0f / 3},
                                           MeasureCase{400,
                                                       {{1, 400},
                                                        {2, 400},
                                                        {3, 400},
                                                        {4, 400},
                                                        {5, 400},
                                                        {6, 400},
                                                        {7, 400},
                                                        {8, 400},
                                                        {9, 400},
                                                        {10, 400}},
                                                       979.7959f,
                                                       3.0f}));

}  // namespace
}  // namespace synthesis
