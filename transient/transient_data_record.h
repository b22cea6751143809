// The nine values of one exercise of transient_analysis, as the input screen and a circuit file
// give them: the duration, the six coefficients of the two state equations and the initial state.
#pragma once

namespace transient {

// The nine values and the check of their usability. Single precision, as entered.
struct TransientDataRecord {
  float tk = 0;  // duration of the transient, seconds
  float a10 = 0;
  float a11 = 0;
  float a12 = 0;
  float a20 = 0;
  float a21 = 0;
  float a22 = 0;
  float Uc0 = 0;
  float iL0 = 0;
  float DataCheck = 0;  // 0: not all data entered
};

}  // namespace transient
