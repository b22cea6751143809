#include "transient/integrate.h"

#include <cmath>

namespace transient {
namespace {

using Wide = long double;  // the arithmetic inside one formula; every assignment rounds to float

float Store(Wide value) {
  return static_cast<float>(value);
}

bool RowIsFinite(const IntegrationVariables& s) {
  return std::isfinite(s.TimeT) && std::isfinite(s.StateZ[1]) && std::isfinite(s.StateZ[2]);
}

void Derivs(const TransientDataRecord& d, IntegrationVariables& s) {
  s.Deriv[1] = Store(Wide{s.StateZ[1]} * d.a11 + d.a10 + Wide{s.StateZ[2]} * d.a12);
  s.Deriv[2] = Store(Wide{s.StateZ[1]} * d.a21 + d.a20 + Wide{s.StateZ[2]} * d.a22);
}

void Start(const TransientDataRecord& d, IntegrationVariables& s, PointTable& table) {
  table.PointU[0] = d.Uc0;
  table.PointI[0] = d.iL0;
  s.StateY[1] = d.Uc0;
  s.StateY[2] = d.iL0;
  s.StateZ = s.StateY;
  s.Tolerance = 0.005f;
  s.TimeT = 0;
  s.EndTime = Store(Wide{d.tk} * 1.3L);
  s.StepH = Store(Wide{d.tk} / 20);
  s.EqCount = IntegrationVariables::kEquations;
  table.PointCount = 0;
  table.OutOfRange = false;
}

// One attempt at a step from StateY; leaves the new state in StateZ and the verdict in Rejected
// and SmallCount.
void Attempt(const TransientDataRecord& d, IntegrationVariables& s) {
  const Wide h = s.StepH;
  s.Rejected = 0;
  Derivs(d, s);
  s.SmallCount = 0;
  for (int j = 1; j <= IntegrationVariables::kEquations; ++j) {
    s.K1[j] = Store(h * s.Deriv[j]);
    s.StateZ[j] = Store(Wide{s.K1[j]} / 3 + s.StateY[j]);
  }
  s.TimeT = Store(h / 3 + s.TimeT);

  Derivs(d, s);
  for (int j = 1; j <= IntegrationVariables::kEquations; ++j)
    s.StateZ[j] = Store((h * s.Deriv[j] + s.K1[j]) / 6 + s.StateY[j]);

  Derivs(d, s);
  for (int j = 1; j <= IntegrationVariables::kEquations; ++j) {
    s.K3[j] = Store(h * s.Deriv[j]);
    s.StateZ[j] = Store(Wide{s.K1[j]} / 8 + s.StateY[j] + Wide{s.K3[j]} * 0.375L);
  }
  s.TimeT = Store(h / 6 + s.TimeT);

  Derivs(d, s);
  for (int j = 1; j <= IntegrationVariables::kEquations; ++j) {
    s.K4[j] = Store(h * s.Deriv[j]);
    s.StateZ[j] = Store(Wide{s.K1[j]} / 2 + s.StateY[j] - Wide{s.K3[j]} * 1.5L + Wide{s.K4[j]} * 2);
  }
  s.TimeT = Store(h / 2 + s.TimeT);

  Derivs(d, s);
  for (int j = 1; j <= IntegrationVariables::kEquations; ++j) {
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

void Run(const TransientDataRecord& d, IntegrationVariables& s, PointTable& table,
         const IntegrationObserver& observer) {
  int rejected = 0;
  for (;;) {
    if (observer.before_attempt) observer.before_attempt();
    Attempt(d, s);
    if (s.Rejected != 0) {
      // Nothing is stored: the same state is tried again with half the step.
      s.TimeT = Store(Wide{s.TimeT} - s.StepH);
      s.StateZ = s.StateY;
      if (s.StepH == 0) {
        // Not even a step of length zero gives numbers: the right-hand sides themselves left
        // the range of single precision at the last row.
        table.OutOfRange = true;
        break;
      }
      s.StepH = Store(Wide{s.StepH} / 2);
      ++rejected;
      continue;
    }
    if (!RowIsFinite(s)) {
      // The solution has left the range of single precision: the table ends at the last row
      // that holds numbers, and the state stays at that row.
      s.TimeT = Store(Wide{s.TimeT} - s.StepH);
      s.StateZ = s.StateY;
      table.OutOfRange = true;
      break;
    }
    const float step = s.StepH;
    const bool doubled = s.SmallCount == s.EqCount;
    if (doubled) s.StepH = Store(Wide{s.StepH} + s.StepH);
    table.PointCount = Store(Wide{table.PointCount} + 1);
    s.StateY = s.StateZ;
    const std::size_t n = PointTable::Row(table.PointCount);
    table.PointT[n] = s.TimeT;
    table.PointU[n] = s.StateZ[1];
    table.PointI[n] = s.StateZ[2];
    if (observer.accepted)
      observer.accepted({.row = static_cast<int>(n),
                         .t = table.PointT[n],
                         .u = table.PointU[n],
                         .i = table.PointI[n],
                         .step = step,
                         .rejected = rejected,
                         .doubled = doubled});
    rejected = 0;
    if (!(s.EndTime > s.TimeT && PointTable::kMaxRows > table.PointCount)) break;
  }

  table.MaxAbsT = 0;
  table.MaxAbsU = 0;
  table.MaxAbsI = 0;
  for (std::size_t k = 0; k <= PointTable::Row(table.PointCount); ++k) {
    if (std::fabs(table.PointT[k]) > table.MaxAbsT) table.MaxAbsT = std::fabs(table.PointT[k]);
    if (std::fabs(table.PointU[k]) > table.MaxAbsU) table.MaxAbsU = std::fabs(table.PointU[k]);
    if (std::fabs(table.PointI[k]) > table.MaxAbsI) table.MaxAbsI = std::fabs(table.PointI[k]);
  }
}

}  // namespace

PointTable Integrate(const TransientDataRecord& data, const IntegrationObserver& observer) {
  IntegrationVariables variables;
  PointTable table;
  Start(data, variables, table);
  Run(data, variables, table, observer);
  return table;
}

void DERIVS(TransientState& state) {
  Derivs(state.TransientData, state);
}

void StartIntegration(TransientState& state) {
  Start(state.TransientData, state, state);
}

void INTEGRATE(TransientState& state, const std::function<void()>& between_steps) {
  Run(state.TransientData, state, state, {.before_attempt = between_steps, .accepted = {}});
}

}  // namespace transient
