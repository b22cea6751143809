// The analysis's texts: numbers with four significant digits, the closed forms as the student
// writes them for each basis, and the hint about the entered duration.
#include "transient/circuit_analysis.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "transient/integrate.h"

namespace transient {
namespace {

// The form is picked by the value after rounding to four digits: 9999.4 still rounds to 9999 and
// stays fixed, while 9999.5 rounds to 10000 and goes to the exponent. Zero has no leading digit
// and is a plain "0".
TEST(FourDigits, FixedInsideTheRangeExponentOutside) {
  const std::pair<double, const char*> cases[] = {{0, "0"},
                                                  {2, "2.000"},
                                                  {-0.5, "-0.5000"},
                                                  {1234, "1234"},
                                                  {9999.4, "9999"},
                                                  {9999.5, "1.000e+04"},
                                                  {123456, "1.235e+05"},
                                                  {0.0001234, "0.0001234"},
                                                  {-1.25e-5, "-1.250e-05"},
                                                  {3.14159, "3.142"},
                                                  {-999999, "-1.000e+06"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(FourDigits(value), text) << value;
    // The longest texts here, such as "-1.250e-05", take ten characters, so the width cannot be
    // less than that.
    EXPECT_LE(FourDigits(value).size(), kFourDigitsWidth);
  }
}

CircuitAnalysis Analysed(const TransientDataRecord& data) {
  TransientState state;
  state.TransientData = data;
  // Set after the record is copied in, since the copy would overwrite it; the cases do not name
  // this field.
  state.TransientData.DataCheck = 1;
  StartIntegration(state);
  INTEGRATE(state);
  return AnalyseCircuit(state);
}

// The coefficients stand for u' = a10 + a11·u + a12·i and i' = a20 + a21·u + a22·i, starting from
// Uc0 for u.
struct FormCase {
  const char* name;
  TransientDataRecord data;
  const char* u;
  const char* i;
  DurationHint hint;
};

TEST(ClosedForm, AsTheStudentWritesIt) {
  // The roots of the matrix choose the form. In "oscillatory" the trace is -0.5 and the
  // determinant 4, so the roots are -0.25 ± j·sqrt(4 - 0.0625), which gives 0.2500 and 1.984. The
  // hint compares tk with the decay: 2.5 time constants there are too few, 5 in "aperiodic" pass,
  // and 100 in "at rest" are far too many.
  const FormCase cases[] = {
      {"aperiodic",
       {.tk = 5, .a10 = 6, .a11 = -3, .a12 = -2, .a21 = 1},
       "u(t) = 6.000·e^(-1.000·t) - 6.000·e^(-2.000·t)",
       "i(t) = 3.000 - 6.000·e^(-1.000·t) + 3.000·e^(-2.000·t)",
       DurationHint::kNone},
      {"critical",
       {.tk = 2, .a12 = 1, .a20 = 2, .a21 = -1, .a22 = -2, .Uc0 = 1},
       "u(t) = 2.000 + (-1.000 - 1.000·t)·e^(-1.000·t)",
       "i(t) = 1.000·t·e^(-1.000·t)",
       DurationHint::kNotOverByTk},
      {"oscillatory",
       {.tk = 10, .a12 = 4, .a20 = 10, .a21 = -1, .a22 = -0.5f},
       "u(t) = 10.00 + e^(-0.2500·t)·(-10.00·cos(1.984·t) - 1.260·sin(1.984·t))",
       "i(t) = e^(-0.2500·t)·5.040·sin(1.984·t)",
       DurationHint::kNotOverByTk},
      {"purely imaginary",
       {.tk = 7, .a12 = 1, .a21 = -4, .Uc0 = 1},
       "u(t) = 1.000·cos(2.000·t)",
       "i(t) = -2.000·sin(2.000·t)",
       DurationHint::kNone},
      {"zero root",
       {.tk = 3, .a10 = 1, .a20 = 2, .a22 = -1},
       "u(t) = 1.000·t",
       "i(t) = 2.000 - 2.000·e^(-1.000·t)",
       DurationHint::kNone},
      {"two zero roots",
       {.tk = 2, .a10 = 1, .a12 = 1, .a20 = 0.5f},
       "u(t) = 1.000·t + 0.2500·t^2",
       "i(t) = 0.5000·t",
       DurationHint::kNone},
      {"at rest",
       {.tk = 100, .a11 = -1, .a22 = -1},
       "u(t) = 0",
       "i(t) = 0",
       DurationHint::kMuchLonger},
  };
  for (const FormCase& c : cases) {
    const CircuitAnalysis a = Analysed(c.data);
    // The text comes back in CP866 and the expected literals are UTF-8, so it is converted before
    // comparing.
    EXPECT_EQ(platform::utf8_from_cp866(ClosedFormText(a, a.u_terms, 'u')), c.u) << c.name;
    EXPECT_EQ(platform::utf8_from_cp866(ClosedFormText(a, a.i_terms, 'i')), c.i) << c.name;
    EXPECT_EQ(a.hint, c.hint) << c.name;
  }
}

}  // namespace
}  // namespace transient
