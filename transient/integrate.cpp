#include "transient/integrate.h"

#include <cmath>

namespace transient {
namespace {

using Wide = long double;  // the arithmetic inside one formula; every assignment rounds to float

float Store(Wide value) {
  return static_cast<float>(value);
}

bool RowIsFinite(const TransientState& s) {
  return std::isfinite(s.TimeT) && std::isfinite(s.StateZ[1]) && std::isfinite(s.StateZ[2]);
}

// One attempt at a step from StateY; leaves the new state in StateZ and the verdict in Rejected
// and SmallCount.
void Attempt(TransientState& s) {
  const Wide h = s.StepH;
  s.Rejected = 0;
  DERIVS(s);
  s.SmallCount = 0;
  for (int j = 1; j <= TransientState::kEquations; ++j) {
    s.K1[j] = Store(h * s.Deriv[j]);
    s.StateZ[j] = Store(Wide{s.K1[j]} / 3 + s.StateY[j]);
  }
  s.TimeT = Store(h / 3 + s.TimeT);

  DERIVS(s);
  for (int j = 1; j <= TransientState::kEquations; ++j)
    s.StateZ[j] = Store((h * s.Deriv[j] + s.K1[j]) / 6 + s.StateY[j]);

  DERIVS(s);
  for (int j = 1; j <= TransientState::kEquations; ++j) {
    s.K3[j] = Store(h * s.Deriv[j]);
    s.StateZ[j] = Store(Wide{s.K1[j]} / 8 + s.StateY[j] + Wide{s.K3[j]} * 0.375L);
  }
  s.TimeT = Store(h / 6 + s.TimeT);

  DERIVS(s);
  for (int j = 1; j <= TransientState::kEquations; ++j) {
    s.K4[j] = Store(h * s.Deriv[j]);
    s.StateZ[j] = Store(Wide{s.K1[j]} / 2 + s.StateY[j] - Wide{s.K3[j]} * 1.5L + Wide{s.K4[j]} * 2);
  }
  s.TimeT = Store(h / 2 + s.TimeT);

  DERIVS(s);
  for (int j = 1; j <= TransientState::kEquations; ++j) {
    s.K5[j] = Store(h * s.Deriv[j]);
    s.StateZ[j] = Store((Wide{s.K4[j]} * 4 + s.K1[j] + s.K5[j]) / 6 + s.StateY[j]);
    const float error =
        Store(std::fabs(-2 * Wide{s.K1[j]} + 9 * Wide{s.K3[j]} - 8 * Wide{s.K4[j]} + s.K5[j]) / 30);
    // An estimate that is not a number (a stage overflowed) says the step was too long as
    // surely as one above the tolerance.
    if (error > s.Tolerance || std::isnan(error)) {
      s.Rejected = 1;
    } else if (error < Wide{s.Tolerance} / 20) {
      s.SmallCount = Store(Wide{s.SmallCount} + 1);
    }
  }
}

}  // namespace

void DERIVS(TransientState& s) {
  const TransientDataRecord& d = s.TransientData;
  s.Deriv[1] = Store(Wide{s.StateZ[1]} * d.a11 + d.a10 + Wide{s.StateZ[2]} * d.a12);
  s.Deriv[2] = Store(Wide{s.StateZ[1]} * d.a21 + d.a20 + Wide{s.StateZ[2]} * d.a22);
}

void StartIntegration(TransientState& s) {
  const TransientDataRecord& d = s.TransientData;
  s.PointU[0] = d.Uc0;
  s.PointI[0] = d.iL0;
  s.StateY[1] = d.Uc0;
  s.StateY[2] = d.iL0;
  s.StateZ = s.StateY;
  s.Tolerance = 0.005f;
  s.TimeT = 0;
  s.EndTime = Store(Wide{d.tk} * 1.3L);
  s.StepH = Store(Wide{d.tk} / 20);
  s.EqCount = TransientState::kEquations;
  s.PointCount = 0;
  s.OutOfRange = false;
}

void INTEGRATE(TransientState& s, const std::function<void()>& between_steps) {
  for (;;) {
    if (between_steps) between_steps();
    Attempt(s);
    if (s.Rejected != 0) {
      // Nothing is stored: the same state is tried again with half the step.
      s.TimeT = Store(Wide{s.TimeT} - s.StepH);
      s.StateZ = s.StateY;
      if (s.StepH == 0) {
        // Not even a step of length zero gives numbers: the right-hand sides themselves left
        // the range of single precision at the last row.
        s.OutOfRange = true;
        break;
      }
      s.StepH = Store(Wide{s.StepH} / 2);
      continue;
    }
    if (!RowIsFinite(s)) {
      // The solution has left the range of single precision: the table ends at the last row
      // that holds numbers, and the state stays at that row.
      s.TimeT = Store(Wide{s.TimeT} - s.StepH);
      s.StateZ = s.StateY;
      s.OutOfRange = true;
      break;
    }
    if (s.SmallCount == s.EqCount) s.StepH = Store(Wide{s.StepH} + s.StepH);
    s.PointCount = Store(Wide{s.PointCount} + 1);
    s.StateY = s.StateZ;
    const std::size_t n = TransientState::Row(s.PointCount);
    s.PointT[n] = s.TimeT;
    s.PointU[n] = s.StateZ[1];
    s.PointI[n] = s.StateZ[2];
    if (!(s.EndTime > s.TimeT && TransientState::kMaxRows > s.PointCount)) break;
  }

  s.MaxAbsT = 0;
  s.MaxAbsU = 0;
  s.MaxAbsI = 0;
  for (std::size_t k = 0; k <= TransientState::Row(s.PointCount); ++k) {
    if (std::fabs(s.PointT[k]) > s.MaxAbsT) s.MaxAbsT = std::fabs(s.PointT[k]);
    if (std::fabs(s.PointU[k]) > s.MaxAbsU) s.MaxAbsU = std::fabs(s.PointU[k]);
    if (std::fabs(s.PointI[k]) > s.MaxAbsI) s.MaxAbsI = std::fabs(s.PointI[k]);
  }
}

}  // namespace transient
