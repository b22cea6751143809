#include "transient/integrate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "transient/transient_state.h"

namespace transient {
namespace {

TransientState Prepared(const TransientDataRecord& data) {
  TransientState state;
  state.TransientData = data;
  StartIntegration(state);
  return state;
}

// What the state looks like before each attempt at a step.
struct Snapshot {
  float TimeT, StepH, PointCount;
  TransientState::Vector StateY, StateZ;
  TransientState::Column PointT, PointU, PointI;
};

std::vector<Snapshot> RunRecorded(TransientState& state) {
  std::vector<Snapshot> attempts;
  INTEGRATE(state, [&] {
    attempts.push_back({state.TimeT, state.StepH, state.PointCount, state.StateY, state.StateZ,
                        state.PointT, state.PointU, state.PointI});
  });
  return attempts;
}

TEST(Derivs, RightHandSidesAtTheTrialState) {
  TransientState state;
  state.TransientData = {.a10 = 1, .a11 = 2, .a12 = -3, .a20 = -4, .a21 = 0.5f, .a22 = 10};
  state.StateZ = {0, 2, -1};
  DERIVS(state);
  EXPECT_EQ(state.Deriv[1], 8.0f);    // 2*2 + 1 + (-1)*(-3)
  EXPECT_EQ(state.Deriv[2], -13.0f);  // 2*0.5 - 4 + (-1)*10
}

TEST(StartIntegration, TakesTheEnteredValues) {
  TransientState state;
  state.PointCount = 17;
  state.TransientData = {.tk = 4, .Uc0 = 3, .iL0 = -2};
  StartIntegration(state);
  EXPECT_EQ(state.PointU[0], 3.0f);
  EXPECT_EQ(state.PointI[0], -2.0f);
  EXPECT_EQ(state.StateY, (TransientState::Vector{0, 3, -2}));
  EXPECT_EQ(state.StateZ, state.StateY);
  EXPECT_EQ(state.Tolerance, 0.005f);
  EXPECT_EQ(state.TimeT, 0.0f);
  EXPECT_EQ(state.EndTime, 5.2f);
  EXPECT_EQ(state.StepH, 0.2f);
  EXPECT_EQ(state.EqCount, 2.0f);
  EXPECT_EQ(state.PointCount, 0.0f);
}

// x' = -x from x(0) = 1 over tk = 5, with the other variable held constant: no attempt is
// rejected and the step doubles after rows 1, 2 and 4.
struct DecayCase {
  const char* name;
  TransientDataRecord data;
  int decaying;  // 1: u decays, 2: i decays
  float constant;
};

class Decay : public testing::TestWithParam<DecayCase> {};

TEST_P(Decay, RowsOfTheExponential) {
  const DecayCase& c = GetParam();
  TransientState state = Prepared(c.data);
  const std::vector<Snapshot> attempts = RunRecorded(state);

  const std::vector<float> t = {0, 0.25f, 0.75f, 1.75f, 2.75f, 4.75f, 6.75f};
  const std::vector<double> x = {1, 0.7788, 0.4724, 0.1739, 0.0640, 0.0071, 0.0008};
  ASSERT_EQ(state.PointCount, 6.0f);
  EXPECT_EQ(attempts.size(), 6u);
  const std::vector<float> steps = {0.25f, 0.5f, 1, 1, 2, 2};
  for (std::size_t a = 0; a < attempts.size(); ++a) EXPECT_EQ(attempts[a].StepH, steps[a]) << a;

  const auto& decaying = c.decaying == 1 ? state.PointU : state.PointI;
  const auto& constant = c.decaying == 1 ? state.PointI : state.PointU;
  for (std::size_t k = 0; k < t.size(); ++k) {
    EXPECT_EQ(state.PointT[k], t[k]) << k;
    EXPECT_NEAR(decaying[k], x[k], 0.00005) << k;
    EXPECT_LT(std::fabs(decaying[k] - std::exp(-double{t[k]})), 0.002) << k;
    EXPECT_EQ(constant[k], c.constant) << k;
  }
  EXPECT_GE(state.PointT[6], state.EndTime);
  EXPECT_EQ(state.MaxAbsT, 6.75f);
  EXPECT_EQ(c.decaying == 1 ? state.MaxAbsU : state.MaxAbsI, 1.0f);
  EXPECT_EQ(c.decaying == 1 ? state.MaxAbsI : state.MaxAbsU, std::fabs(c.constant));
}

INSTANTIATE_TEST_SUITE_P(
    Integrate, Decay,
    testing::Values(DecayCase{"VoltageDecays", {.tk = 5, .a11 = -1, .Uc0 = 1}, 1, 0},
                    DecayCase{"CurrentDecaysBesideAConstantVoltage",
                              {.tk = 5, .a22 = -1, .Uc0 = -7, .iL0 = 1},
                              2,
                              -7}),
    [](const auto& info) { return info.param.name; });

TEST(Integrate, RejectedAttemptChangesNothingButTheStep) {
  // Fast decay: the first step tk/20 is far too long.
  TransientState state = Prepared({.tk = 1, .a11 = -1000, .a22 = -3, .Uc0 = 1, .iL0 = 2});
  const std::vector<Snapshot> attempts = RunRecorded(state);

  int rejections = 0;
  for (std::size_t a = 1; a < attempts.size(); ++a) {
    const Snapshot& before = attempts[a - 1];
    const Snapshot& after = attempts[a];
    if (after.PointCount != before.PointCount) continue;
    ++rejections;
    EXPECT_NEAR(after.TimeT, before.TimeT, 1e-6 + 1e-6 * before.TimeT) << a;
    EXPECT_EQ(after.StepH, before.StepH / 2) << a;
    EXPECT_EQ(after.StateY, before.StateY) << a;
    EXPECT_EQ(after.StateZ, before.StateY) << a;
    EXPECT_EQ(after.PointT, before.PointT) << a;
    EXPECT_EQ(after.PointU, before.PointU) << a;
    EXPECT_EQ(after.PointI, before.PointI) << a;
  }
  EXPECT_GE(rejections, 3);
  EXPECT_EQ(attempts[1].PointCount, 0.0f);  // the very first attempt was rejected
  EXPECT_EQ(attempts[1].TimeT, 0.0f);
}

TEST(Integrate, EndsAfter200RowsBeforeTheEndTime) {
  TransientState state = Prepared({.tk = 1, .a11 = -1000, .a22 = -3, .Uc0 = 1, .iL0 = 2});
  RunRecorded(state);
  ASSERT_EQ(state.PointCount, 200.0f);
  EXPECT_LT(state.PointT[200], state.EndTime);
  for (int k = 1; k <= 200; ++k) EXPECT_GT(state.PointT[k], state.PointT[k - 1]) << k;
  EXPECT_NEAR(state.PointI[200], 2 * std::exp(-3.0 * state.PointT[200]), 0.005);
  EXPECT_EQ(state.MaxAbsT, state.PointT[200]);
  EXPECT_EQ(state.MaxAbsU, 1.0f);
  EXPECT_EQ(state.MaxAbsI, 2.0f);
}

TEST(Integrate, MaximaAreMagnitudes) {
  TransientState state = Prepared({.tk = 2, .a11 = -1, .a22 = -0.5f, .Uc0 = -3, .iL0 = -2});
  RunRecorded(state);
  EXPECT_EQ(state.MaxAbsU, 3.0f);
  EXPECT_EQ(state.MaxAbsI, 2.0f);
  EXPECT_EQ(state.MaxAbsT, state.PointT[TransientState::Row(state.PointCount)]);
}

// Stiff decay, u' = -999999 u and i' = -999999 i: the first steps overflow single precision in
// their stages, and an estimate that is not a number rejects them like one above the tolerance.
TEST(Integrate, StagesThatOverflowRejectTheStep) {
  TransientState state =
      Prepared({.tk = 999999, .a11 = -999999, .a22 = -999999, .Uc0 = 1, .iL0 = 1});
  const std::vector<Snapshot> attempts = RunRecorded(state);
  EXPECT_FALSE(state.OutOfRange);
  ASSERT_EQ(state.PointCount, 200.0f);
  EXPECT_EQ(attempts[1].PointCount, 0.0f);  // the first attempt was rejected
  EXPECT_EQ(attempts[1].StepH, attempts[0].StepH / 2);
  for (int k = 1; k <= 200; ++k) {
    const std::size_t row = static_cast<std::size_t>(k);
    EXPECT_GT(state.PointT[row], state.PointT[row - 1]) << k;
    EXPECT_LE(std::fabs(state.PointU[row]), 1.0f) << k;
    EXPECT_EQ(state.PointI[row], state.PointU[row]) << k;
  }
  EXPECT_EQ(state.MaxAbsU, 1.0f);
}

// A solution at the top of the range of single precision, as only a long growth could reach it:
// the right-hand side itself is beyond the range, so no step, however short, gives numbers. The
// run ends at the last row that holds numbers, keeps it and says so.
TEST(Integrate, SolutionLeavingTheRangeEndsTheRunAtItsLastRow) {
  TransientState state = Prepared({.tk = 1, .a11 = 999999});
  state.PointCount = 3;
  for (std::size_t k = 0; k <= 3; ++k) {
    state.PointT[k] = static_cast<float>(k) / 100;
    state.PointU[k] = k == 3 ? 3e38f : -2.0f * static_cast<float>(k);
    state.PointI[k] = 0.5f;
  }
  state.TimeT = 0.03f;
  state.StateY = state.StateZ = {0, 3e38f, 0.5f};
  const TransientState before = state;
  const std::vector<Snapshot> attempts = RunRecorded(state);
  EXPECT_TRUE(state.OutOfRange);
  EXPECT_LT(attempts.size(), 400u);  // the step halves down to zero, then the run ends
  EXPECT_EQ(attempts.back().StepH, 0.0f);
  EXPECT_EQ(state.PointCount, 3.0f);
  EXPECT_EQ(state.PointT, before.PointT);
  EXPECT_EQ(state.PointU, before.PointU);
  EXPECT_EQ(state.StateY, before.StateY);
  EXPECT_EQ(state.MaxAbsT, 0.03f);
  EXPECT_EQ(state.MaxAbsU, 3e38f);
  EXPECT_EQ(state.MaxAbsI, 0.5f);
}

TEST(Integrate, EveryStartForgetsThatARunWasCutShort) {
  TransientState state = Prepared({.tk = 5, .a11 = -1, .Uc0 = 1});
  state.OutOfRange = true;
  StartIntegration(state);
  EXPECT_FALSE(state.OutOfRange);
}

// The pure function gives the rows the program's own run gives, and its observer sees every
// attempt and every accepted step as the table holds it: the stiff case (rejections, doubled
// steps), an ordinary one, and one whose stages overflow.
TEST(Integrate, ThePureRunGivesTheProgramsRowsAndShowsEveryStep) {
  const TransientDataRecord cases[] = {
      {.tk = 1, .a11 = -1000, .a22 = -3, .Uc0 = 1, .iL0 = 2},
      {.tk = 0.1f, .a12 = 1000, .a20 = 1000, .a21 = -10, .a22 = -100},
      {.tk = 999999, .a11 = -999999, .a22 = -999999, .Uc0 = 1, .iL0 = 1},
  };
  for (const TransientDataRecord& data : cases) {
    TransientState state = Prepared(data);
    const std::vector<Snapshot> attempts = RunRecorded(state);

    int attempts_seen = 0;
    std::vector<AcceptedStep> steps;
    const PointTable table =
        Integrate(data, {.before_attempt = [&] { ++attempts_seen; },
                         .accepted = [&](const AcceptedStep& step) { steps.push_back(step); }});
    EXPECT_EQ(table.PointT, state.PointT);
    EXPECT_EQ(table.PointU, state.PointU);
    EXPECT_EQ(table.PointI, state.PointI);
    EXPECT_EQ(table.PointCount, state.PointCount);
    EXPECT_EQ(table.OutOfRange, state.OutOfRange);
    EXPECT_EQ(table.MaxAbsU, state.MaxAbsU);
    EXPECT_EQ(table.MaxAbsI, state.MaxAbsI);

    ASSERT_EQ(attempts_seen, static_cast<int>(attempts.size()));
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(table.PointCount));
    std::size_t attempt = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const AcceptedStep& step = steps[k];
      const auto row = static_cast<std::size_t>(step.row);
      ASSERT_EQ(row, k + 1);
      EXPECT_EQ(step.t, table.PointT[row]);
      EXPECT_EQ(step.u, table.PointU[row]);
      EXPECT_EQ(step.i, table.PointI[row]);
      // The step accepted is the one of its last attempt, after `rejected` halvings.
      attempt += static_cast<std::size_t>(step.rejected);
      ASSERT_LT(attempt, attempts.size());
      EXPECT_EQ(step.step, attempts[attempt].StepH) << row;
      if (step.rejected > 0) {
        EXPECT_EQ(attempts[attempt - 1].StepH, 2 * step.step) << row;
      }
      ++attempt;
      if (attempt < attempts.size()) {
        EXPECT_EQ(attempts[attempt].StepH, step.doubled ? 2 * step.step : step.step) << row;
      }
    }
    EXPECT_EQ(attempt, attempts.size());
  }
}

}  // namespace
}  // namespace transient
