// The transient computation: the two state equations integrated from t = 0 by the five-stage
// Runge–Kutta–Merson method with step-size control on an absolute tolerance per component. Every
// accepted step is one row of the point table; the run ends past 1.3 times the duration or after
// 200 rows. An attempt whose error estimate is not a number (a stage overflowed) is rejected like
// one above the tolerance; should the solution itself leave the range of single precision, the
// run ends at the last row that holds numbers and sets OutOfRange.
#pragma once

#include <functional>

#include "transient/point_table.h"
#include "transient/transient_data_record.h"
#include "transient/transient_state.h"

namespace transient {

// A step the integration accepted, as it is stored in the point table and how it was found.
struct AcceptedStep {
  int row = 0;  // the row it filled, 1..200
  float t = 0;  // PointT, PointU, PointI of that row
  float u = 0;
  float i = 0;
  float step = 0;        // the step's length
  int rejected = 0;      // attempts rejected before it, each with half the step of the one before
  bool doubled = false;  // every error estimate was small: the next step is twice as long
};

// What watches a run: `before_attempt` runs before every attempt at a step (the program services
// its function keys there), `accepted` after every accepted step. Either may be empty.
struct IntegrationObserver {
  std::function<void()> before_attempt;
  std::function<void(const AcceptedStep&)> accepted;
};

// The point table of the nine values `data`, a pure function: the screen and the batch mode get
// the same rows, bit for bit.
PointTable Integrate(const TransientDataRecord& data, const IntegrationObserver& observer = {});

// The right-hand sides at StateZ, into Deriv.
void DERIVS(TransientState& state);

// The start of a computation from the entered data: row 0, the state, the tolerance, the time,
// the end time and the first step.
void StartIntegration(TransientState& state);

// The same steps as Integrate on the program's own variables, from where StartIntegration (and
// any correction since) left them: rows 1..n of the point table, PointCount and the three
// maxima. `between_steps` runs before every attempt, the working variables as they stand.
void INTEGRATE(TransientState& state, const std::function<void()>& between_steps = {});

}  // namespace transient
