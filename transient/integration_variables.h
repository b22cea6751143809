// The working variables of the Runge–Kutta–Merson integration: the time, the step, the state
// and its trial, the stages, and the verdict on the last attempt. Vectors keep the numbering of
// the equations: element 1 is u (the capacitor voltage), element 2 is i (the inductor current);
// element 0 is unused.
#pragma once

#include <array>

namespace transient {

struct IntegrationVariables {
  static constexpr int kEquations = 2;
  using Vector = std::array<float, kEquations + 1>;

  float TimeT = 0;
  float StepH = 0;
  float EndTime = 0;
  float Tolerance = 0;
  float EqCount = 0;
  Vector StateY{};
  Vector StateZ{};
  Vector Deriv{};
  Vector K1{};
  Vector K3{};
  Vector K4{};
  Vector K5{};
  float Rejected = 0;
  float SmallCount = 0;
};

}  // namespace transient
