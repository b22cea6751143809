// The transient computation: the two state equations integrated from t = 0 by the five-stage
// Runge–Kutta–Merson method with step-size control on an absolute tolerance per component. Every
// accepted step is one row of the point table; the run ends past 1.3 times the duration or after
// 200 rows. An attempt whose error estimate is not a number (a stage overflowed) is rejected like
// one above the tolerance; should the solution itself leave the range of single precision, the
// run ends at the last row that holds numbers and sets OutOfRange.
#pragma once

#include <functional>

#include "transient/transient_state.h"

namespace transient {

// The right-hand sides at StateZ, into Deriv.
void DERIVS(TransientState& state);

// The start of a computation from the entered data: row 0, the state, the tolerance, the time,
// the end time and the first step.
void StartIntegration(TransientState& state);

// Fills rows 1..n of the point table, PointCount and the three maxima, from the start values.
// `between_steps` runs before every attempt at a step (the program services its function keys
// there).
void INTEGRATE(TransientState& state, const std::function<void()>& between_steps = {});

}  // namespace transient
