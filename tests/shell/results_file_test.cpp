// The JSON numbers of the results files: the fewest digits that read back as the same double,
// in every standard library the programs are built with.
#include "shell/results_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace shell {
namespace {

TEST(JsonNumber, FewestDigitsThatReadBackAndNullForNoNumber) {
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},
      {-0.0, "0"},
      {100, "100"},
      {-2.5, "-2.5"},
      {1e-05, "1e-05"},
      {1.0 / 3, "0.3333333333333333"},
      {2e22, "2e+22"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(JsonNumber(value), text) << value;
  for (double value : {0.1 + 0.2, 299792458.0, 6.02214076e23, -4.9e-324, 1.7976931348623157e308})
    EXPECT_EQ(std::strtod(JsonNumber(value).c_str(), nullptr), value) << value;
}

}  // namespace
}  // namespace shell
