/*
 * Checks the synthesis of a signal from its harmonics, and the scales and number formats chosen
 * for showing it. A test sets amplitudes, phases and the constant, calls SYNTHESIZE, then reads
 * back the table, the curve, the maxima, the mean and the scale index, which stay out of date
 * until that call. Simple spectra are held against values known by hand, random ones against a
 * plain evaluation of the formula. The lookup functions and label tables are tested directly at
 * their bounds.
 */
#include "synthesis/synthesize.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "synthesis/scale_tables.h"
#include "synthesis/synthesis_state.h"
#include "synthesis/value_format.h"

namespace synthesis {
namespace {

SynthesisState FirstHarmonicOnly() {
  SynthesisState state;
  state.HarmAmp(1) = 1;
  SYNTHESIZE(state);
  return state;
}

TEST(Synthesize, FirstHarmonicAloneGivesTheSineTable) {
  const SynthesisState state = FirstHarmonicOnly();
  // sin(15k degrees) in thousandths, as the results table shows them with three decimals.
  const std::vector<int> expected = {0,    259,  500,   707,  866,  966,  1000, 966,
                                     866,  707,  500,   259,  0,    -259, -500, -707,
                                     -866, -966, -1000, -966, -866, -707, -500, -259};
  // Row 1 of ValueTable holds the angle in degrees and row 2 the signal there; the points within a
  // row count from 0.
  for (int k = 0; k < SynthesisState::kTablePoints; ++k) {
    const auto i = static_cast<std::size_t>(k);
    EXPECT_EQ(state.ValueTable[1][i], 15.0f * k) << k;
    EXPECT_EQ(std::lround(state.ValueTable[2][i] * 1000), expected[i]) << k;
  }
  EXPECT_EQ(state.TableMax, 1.0f);
  EXPECT_EQ(state.SignalMax, 1.0f);
  // The mean is taken of the absolute value, as a plain sine would average to 0: over a period
  // |sin| averages 2 / pi = 0.6366.
  EXPECT_EQ(std::lround(state.SignalMean * 10000), 6366);
  // A maximum of exactly 1 still belongs to scale 2, whose upper bound is 1.
  EXPECT_EQ(state.ScaleIndex, 2.0f);
  EXPECT_EQ(ValueFormatFor(state.TableMax), "##.###");
}

TEST(Synthesize, CurveIsTheNegatedSignalOverOneAndTwoThirdsPeriods) {
  SynthesisState state;
  state.HarmAmp(1) = 2;
  state.HarmPhase(1) = 90;  // 2 cos
  state.HarmAmp(3) = 1;
  state.ConstComponent = 0.5f;
  SYNTHESIZE(state);
  // The curve has a point for each degree from 0 to 599, so 360, 450 and 599 check that it runs on
  // past the first period.
  for (int d : {0, 30, 90, 359, 360, 450, 599}) {
    const double x = 3.1415926 * d / 180;
    const double s = 0.5 + 2 * std::sin(x + 3.1415926 / 2) + std::sin(3 * x);
    EXPECT_NEAR(state.CurveValue[static_cast<std::size_t>(d)], -s, 1e-5) << d;
  }
  // The constant is added last, also to the table.
  EXPECT_NEAR(state.ValueTable[2][0], 2.5f, 1e-6);
  // Curve and table agree at the table's angles, apart from the sign.
  for (int k = 0; k < SynthesisState::kTablePoints; ++k)
    EXPECT_NEAR(state.ValueTable[2][static_cast<std::size_t>(k)],
                -state.CurveValue[static_cast<std::size_t>(15 * k)], 1e-5);
}

TEST(Synthesize, SignalMaxSeesPeaksBetweenTheTablePoints) {
  SynthesisState state;
  state.HarmAmp(1) = 0.2515f;
  state.HarmPhase(1) = 7;  // peaks at 83 and 443 degrees, between table points
  SYNTHESIZE(state);
  // The nearest table point to the peak is 90 degrees, where the signal is 0.2515 * sin(97
  // degrees) = 0.2496. That would still fit scale 1, which ends at 0.25, while the true peak does
  // not.
  EXPECT_LT(state.TableMax, 0.25f);
  EXPECT_NEAR(state.SignalMax, 0.2515f, 1e-6);
  EXPECT_EQ(state.ScaleIndex, 2.0f);  // chosen from the curve, not from the table
}

// The first run leaves maxima of 1, more than the second signal reaches. If SYNTHESIZE did not
// reset them before searching, the old values would survive and scale 2 would stay chosen.
TEST(Synthesize, RunsAgainFromAFreshStart) {
  SynthesisState state = FirstHarmonicOnly();
  state.HarmAmp(1) = 0;
  state.HarmAmp(2) = 0.1f;
  SYNTHESIZE(state);
  EXPECT_NEAR(state.TableMax, 0.1f, 1e-6);
  EXPECT_NEAR(state.SignalMax, 0.1f, 1e-6);
  EXPECT_EQ(state.ScaleIndex, 1.0f);
}

// The signal as the formula gives it, every sine in extended precision: what SYNTHESIZE must give
// bit for bit, however it computes.
struct Formula {
  std::array<float, 24> table{};
  std::array<float, 600> curve{};
  float table_max = 0, signal_max = 0, signal_mean = 0;
};

// Sums the harmonics at each angle, then adds the constant and tracks the largest magnitude. The
// places where a value is rounded to float are part of the expected result: moving a cast or
// joining two steps can change the last bit and fail the comparison.
Formula ByTheFormula(const SynthesisState& state) {
  constexpr long double kPiL = kPi;
  Formula f;
  // The angle arrives already rounded to float, and the sum is rounded again after each harmonic,
  // so the order from 1 to 10 matters as well.
  auto harmonics = [&](float x) {
    float sum = 0;
    for (int h = 1; h <= 10; ++h)
      sum = static_cast<float>(
          std::sin(static_cast<long double>(x) * h + kPiL * state.HarmPhase(h) / 180) *
              state.HarmAmp(h) +
          sum);
    return sum;
  };
  for (int k = 0; k < 24; ++k) {
    float& v = f.table[static_cast<std::size_t>(k)];
    v = harmonics(static_cast<float>(15 * k * kPiL / 180));
    v = static_cast<float>(static_cast<long double>(state.ConstComponent) + v);
    if (std::fabs(v) > f.table_max) f.table_max = std::fabs(v);
  }
  float sum = 0;
  for (int d = 0; d < 600; ++d) {
    float& c = f.curve[static_cast<std::size_t>(d)];
    c = harmonics(static_cast<float>(kPiL * d / 180));
    // The curve is stored negated, so the constant is subtracted here where the table adds it.
    c = static_cast<float>(-static_cast<long double>(c) - state.ConstComponent);
    if (std::fabs(c) > f.signal_max) f.signal_max = std::fabs(c);
    // Only the first full period enters the mean; the remaining 240 points would weigh part of the
    // period twice.
    if (d < 360) sum = sum + std::fabs(c);
  }
  f.signal_mean = static_cast<float>(static_cast<long double>(sum) / 360);
  return f;
}

TEST(Synthesize, GivesTheFormulasValuesBitForBit) {
  // A fixed seed repeats the same trials from run to run with a given standard library, so a
  // reported trial number can be looked up again.
  std::mt19937 random(18);
  // Values as the input field takes them: up to 400, in steps that six characters allow.
  auto value = [&](int steps_per_unit) {
    // Drawing whole steps and dividing keeps the values on the grid of the field: 100 steps per
    // unit draws up to 40000, which gives 400.00 in hundredths.
    std::uniform_int_distribution<int> whole(-400 * steps_per_unit, 400 * steps_per_unit);
    return static_cast<float>(whole(random)) / static_cast<float>(steps_per_unit);
  };
  for (int trial = 0; trial < 300; ++trial) {
    SynthesisState state;
    for (int h = 1; h <= 10; ++h) {
      if (random() % 3 == 0) continue;  // some harmonics left out
      const int steps = trial % 2 == 0 ? 100 : 1;
      state.HarmAmp(h) = std::fabs(value(steps));
      // Every fifth trial has amplitudes of 0 to 0.009 instead, where rounding acts on very small
      // sums.
      if (trial % 5 == 0) state.HarmAmp(h) = static_cast<float>(random() % 10) / 1000;
      state.HarmPhase(h) = value(trial % 3 == 0 ? 1 : 10);
    }
    // Every seventh trial puts harmonic 1 at the limit of 400, even if the loop had left it out.
    state.HarmAmp(1) = trial % 7 == 0 ? 400 : state.HarmAmp(1);
    state.ConstComponent = value(10);
    SYNTHESIZE(state);
    const Formula f = ByTheFormula(state);
    for (std::size_t k = 0; k < 24; ++k)
      ASSERT_EQ(state.ValueTable[2][k], f.table[k]) << "trial " << trial << " point " << k;
    for (std::size_t d = 0; d < 600; ++d)
      ASSERT_EQ(state.CurveValue[d], f.curve[d]) << "trial " << trial << " degree " << d;
    ASSERT_EQ(state.TableMax, f.table_max);
    ASSERT_EQ(state.SignalMax, f.signal_max);
    ASSERT_EQ(state.SignalMean, f.signal_mean);
  }
}

// A spectrum tried apart from the program's state (as the graph may try a changed one) gives
// what SYNTHESIZE leaves in the state, and SYNTHESIZE touches nothing of the state but the signal.
TEST(Synthesize, TheSpectrumAloneGivesWhatTheStateGets) {
  // The state starts with the results of another signal, so the comparison below also shows that
  // each of them is replaced.
  SynthesisState state = FirstHarmonicOnly();
  FillScaleTables(state);
  state.DataEntered = 1;
  state.GraphKey = "x";
  SignalSpectrum spectrum;
  spectrum.HarmAmp(2) = 3.25f;
  spectrum.HarmPhase(2) = -45;
  spectrum.HarmAmp(7) = 0.5f;
  spectrum.ConstComponent = -1.5f;
  const SynthesizedSignal alone = Synthesize(spectrum);
  // Assigning through the base class replaces the amplitudes, phases and constant only; a whole
  // new state would wipe the fields set above, which must survive.
  static_cast<SignalSpectrum&>(state) = spectrum;
  SYNTHESIZE(state);
  EXPECT_EQ(state.ValueTable, alone.ValueTable);
  EXPECT_EQ(state.CurveValue, alone.CurveValue);
  EXPECT_EQ(state.TableMax, alone.TableMax);
  EXPECT_EQ(state.SignalMax, alone.SignalMax);
  EXPECT_EQ(state.SignalMean, alone.SignalMean);
  EXPECT_EQ(state.ScaleIndex, alone.ScaleIndex);
  EXPECT_EQ(state.DataEntered, 1);
  EXPECT_EQ(state.GraphKey, "x");
  EXPECT_EQ(state.ScaleLabel[2][1], "1.0");
}

// Each bound is tried together with a value just above it: 0.25 gives scale 1 and 0.2500001 scale
// 2. Above 100 the last scale, 9, takes everything, up to the 4400 that ten amplitudes and a
// constant of 400 could add up to.
TEST(ScaleIndex, BoundsAreInclusive) {
  const struct {
    float signal_max;
    int scale;
  } cases[] = {{0, 1},          {0.25f, 1},  {0.2500001f, 2}, {0.3f, 2},   {1, 2},
               {1.0000001f, 3}, {2.5f, 3},   {2.6f, 4},       {5, 4},      {5.01f, 5},
               {10, 5},         {10.01f, 6}, {25, 6},         {25.01f, 7}, {50, 7},
               {50.01f, 8},     {100, 8},    {100.01f, 9},    {500, 9},    {4400, 9}};
  for (const auto& c : cases) EXPECT_EQ(ScaleIndexFor(c.signal_max), c.scale) << c.signal_max;
}

// Here a bound belongs to the upper range: 0.999 keeps four decimals, 1 has three. Larger values
// give up decimals for whole digits.
TEST(ValueFormat, ChosenByTableMaxWithLowerBoundsInclusive) {
  const struct {
    float table_max;
    const char* format;
  } cases[] = {{0, "##.####"},  {0.999f, "##.####"}, {1, "##.###"},   {9.999f, "##.###"},
               {10, "###.##"},  {99.99f, "###.##"},  {100, "####.#"}, {999.9f, "####.#"},
               {1000, "#####"}, {4400, "#####"}};
  for (const auto& c : cases) EXPECT_EQ(ValueFormatFor(c.table_max), c.format) << c.table_max;
}

TEST(ScaleTables, FilledInReadingOrder) {
  SynthesisState state;
  FillScaleTables(state);
  EXPECT_EQ(state.ScaleLabel[1][1], ".25");
  EXPECT_EQ(state.ScaleLabel[1][8], "-.15");
  EXPECT_EQ(state.ScaleLabel[4][1], "  5");
  EXPECT_EQ(state.ScaleLabel[4][6], "  -1");
  EXPECT_EQ(state.ScaleLabel[8][8], " -60");
  EXPECT_EQ(state.ScaleLabel[9][8], "-300");
  const std::vector<float> values = {0.25f, 1, 2.5f, 5, 10, 25, 50, 100, 500};
  for (int s = 1; s <= SynthesisState::kScales; ++s) {
    const auto i = static_cast<std::size_t>(s);
    EXPECT_EQ(state.ScaleValue[i], values[i - 1]) << s;
    // Labels 1..5 are three characters long, 6..8 four; label k names its step of full scale.
    for (int k = 1; k <= SynthesisState::kScaleLabels; ++k) {
      const std::string& label = state.ScaleLabel[i][static_cast<std::size_t>(k)];
      EXPECT_EQ(label.size(), k <= 5 ? 3u : 4u) << s << ' ' << k;
      // Labels 1 to 5 stand for 5 down to 1 fifths of full scale, and 6 to 8 for -1 to -3. Label 8
      // of scale 1 is thus -3 * 0.25 / 5 = -0.15.
      const double step = k <= 5 ? 6 - k : -(k - 5);
      EXPECT_NEAR(std::strtod(label.c_str(), nullptr), step * state.ScaleValue[i] / 5, 1e-6)
          << s << ' ' << k;
    }
  }
}

// Harmonics count from 1 to 10; a number outside must throw rather than reach a neighbouring
// value.
TEST(SynthesisState, HarmonicNumbersOutOfRangeAreRefused) {
  SynthesisState state;
  EXPECT_THROW(state.HarmAmp(0), std::out_of_range);
  EXPECT_THROW(state.HarmPhase(11), std::out_of_range);
  EXPECT_NO_THROW(state.HarmAmp(10) = 1);
}

}  // namespace
}  // namespace synthesis
