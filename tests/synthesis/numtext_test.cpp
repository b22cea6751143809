/*
 * Checks the two conversions between doubles and the calculator's number texts. NUMTEXT writes up
 * to 16 significant digits after a minus sign or a blank, and TextValue reads the leading number
 * of a text. The last test joins them by reading back what was written.
 */
#include "synthesis/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace synthesis {
namespace {

struct TextCase {
  double value;
  const char* text;
};

TEST(Numtext, WritesValuesByTheFieldRule) {
  // The zero before the point is dropped. Fractions below 0.1 in size take the exponent form, so
  // 0.1 gives " .1" but 0.099 gives " 9.9E-002".
  const TextCase cases[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {7, " 7"},
      {-7, "-7"},
      {1.0 / 3, " .3333333333333333"},
      {100.0 / 3, " 33.33333333333334"},
      {std::sqrt(2.0), " 1.414213562373095"},
      {0.1, " .1"},
      {0.099, " 9.9E-002"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {0.05, " 5E-002"},
      {2.5e-5, " 2.5E-005"},
      {1e16, " 1E+016"},
      {1.5e20, " 1.5E+020"},
      {2.2, " 2.2"},
      {-0.4, "-.4"},
      {12.5, " 12.5"},
      {123456789012, " 123456789012"},
      {9999999999999998, " 9999999999999998"},      // whole, below 10^16: every digit
      {999999999999999.875, " 999999999999999.9"},  // the last fixed value below 10^15
      {2251799813685248.5, " 2251799813685248"},    // at least 10^15, not whole: a half to even
      {2251799813685249.5, " 2251799813685250"},
      {123.99999999999998579, " 124"},  // not whole, but rounds to a whole number
      {0.99999999999999988898, " .9999999999999999"},
      {-1e-7, "-1E-007"},
      {std::numeric_limits<double>::max(), " 1.797693134862316E+308"},
      {-std::numeric_limits<double>::max(), "-1.797693134862316E+308"},  // 23 characters
      {std::numeric_limits<double>::denorm_min(), " 4.940656458412465E-324"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(NUMTEXT(c.value), c.text) << "value " << c.value;
}

TEST(Numtext, ValueBeyondTheRangeGivesAnEmptyText) {
  // TextValue reads an empty text as 0, so an overflow can no longer be recognised once the value
  // has gone through its text.
  EXPECT_EQ(NUMTEXT(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(NUMTEXT(-std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(NUMTEXT(std::numeric_limits<double>::quiet_NaN()), "");
}

TEST(TextValue, ReadsTheLongestLeadingNumber) {
  // A text with no digits reads as 0, even when it holds a sign, a point or an exponent.
  const TextCase cases[] = {
      {0, ""},
      {0, "-"},
      {0, "."},
      {0, "-."},
      {0, "E5"},
      {12.5, "12.5"},
      {-12, "-12"},
      {0.5, ".5"},
      {-0.25, "-.25"},
      {7, " 7"},
      {1.5e20, "1.5E+020"},
      {0.099, "9.9E-002"},
      {1.2, "1.2.3"},  // a second point ends the number
      {1.5, "1.5E"},   // an exponent without digits is not part of it
      {1.5, "1.5E+"},
      {1.5e203, "1.5E+0203"},  // digits typed after a recalled exponent extend it
      {12, "12-"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(TextValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextValue, NumberBeyondTheRangeReadsAsInfinite) {
  EXPECT_TRUE(std::isinf(TextValue("1E+999")));
  EXPECT_TRUE(std::isinf(TextValue("-" + std::string(320, '9'))));
  // A number too small for a double becomes 0, unlike one too large.
  EXPECT_EQ(TextValue("1E-999"), 0);
}

TEST(TextValue, ReadsBackEveryTextNumtextWrites) {
  const double values[] = {1.0 / 3, -100.0 / 3, 0.099, 1.5e20, -2.5e-5, 123456789012, 1e300};
  for (double v : values) {
    const double back = TextValue(NUMTEXT(v));
    // Sixteen digits do not identify every double, so equality would be too strict. Rounding the
    // 16th digit shifts a value by at most 5E-16 of its size, within this tolerance.
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-15) << NUMTEXT(v);
  }
}

}  // namespace
}  // namespace synthesis
