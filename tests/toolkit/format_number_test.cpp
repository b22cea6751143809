#include "toolkit/format_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

struct FormatCase {
  const char* format;
  float value;
  const char* text;
};

TEST(FormatNumber, WritesTheValueByItsTemplate) {
  const FormatCase cases[] = {
      // The examples the results tables rely on.
      {"####.##", 1.75f, "   1.75"},
      {"####.####", -12.5f, " -12.5000"},
      {"####.####", -0.5f, "  -0.5000"},
      {"#.#####", 0.25f, "0.25000"},
      {"###", 345.0f, "345"},
      {"##.####", -0.25f, "-0.2500"},
      {"###.####", 1234.0f, "%1234"},
      // Rounding half away from zero on the decimal digits as they print.
      {"#.##", 0.125f, "0.13"},
      {"#.##", 2.675f, "2.68"},
      {"#.##", 1.005f, "1.01"},
      {"###.##", -0.005f, " -0.01"},
      {"###", 0.5f, "  1"},
      {"###", -2.5f, " -3"},
      {"###", 2.4f, "  2"},
      {"##.###", 0.0005f, " 0.001"},
      {"##.#", 9.96f, "10.0"},
      {"##.##", 99.996f, "%99.996"},
      // A negative value that rounds to zero has no sign.
      {"##.##", -0.001f, " 0.00"},
      {"###", -0.4f, "  0"},
      {"####.####", -0.0f, "   0.0000"},
      {"####.####", 0.0f, "   0.0000"},
      // The sign needs a position of its own.
      {"##", -1.0f, "-1"},
      {"#", -1.0f, "%-1"},
      {"#.#", -0.25f, "%-0.25"},
      {"##.#", -0.25f, "-0.3"},
      // Every template the programs use, and the extremes of a float.
      {"#####", 12345.0f, "12345"},
      {"#####", 99999.5f, "%99999.5"},
      {"###.##", 123.454f, "123.45"},
      {"##.####", 3.14159265f, " 3.1416"},
      {"####.#", -999.95f, "%-999.95"},
      {"#######.#", 1234567.0f, "1234567.0"},
      {"#######.#", 12345678.0f, "%12345678"},
      {"####.##", 1e-30f, "   0.00"},
      {"###", 3e38f, "%3e+38"},
      {"###", 1e10f, "%1e+10"},
      {"###", 123456792.0f, "%123456792"},
      {"##", 1234.5678f, "%1234.5677"},
      {"###", std::numeric_limits<float>::infinity(), "%inf"},
      {"###", -std::numeric_limits<float>::infinity(), "%-inf"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
    EXPECT_EQ(toolkit::FormatNumber(c.format, c.value), c.text);
  }
}

TEST(FormatNumber, NotANumberDoesNotFit) {
  EXPECT_EQ(toolkit::FormatNumber("###.##", std::nanf("")).substr(0, 1), "%");
}

// A value that does not fit is written in its shortest form, as the standard library's shortest
// conversion writes it, over the whole range of magnitudes.
TEST(FormatNumber, UnfittedValueIsWrittenInItsShortestForm) {
  std::uint32_t bits = 0x41200000;  // 10.0f
  for (int i = 0; i < 4000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    float value;
    const std::uint32_t finite = 0x41200000 + bits % (0x7F000000 - 0x41200000);
    std::memcpy(&value, &finite, sizeof value);
    if (i % 2) value = -value;
    char expected[64];
    auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
    SCOPED_TRACE(std::string(expected, end));
    EXPECT_EQ(toolkit::FormatNumber("#", value), "%" + std::string(expected, end));
  }
}

// A power of two has a narrower gap to the float below it than to the one above, so the nearest
// decimal of some length may miss it while the next one up reads back: 2^87 is 1.5474251e+26 and
// not the nine digits 1.54742505e+26. Every power of two and its neighbours, against the standard
// library's shortest conversion.
TEST(ShortestNumber, IsShortestAlsoAtPowersOfTwo) {
  for (int exponent = -149; exponent <= 127; ++exponent) {
    const float power = std::ldexp(1.0f, exponent);
    for (float value : {power, std::nextafter(power, 0.0f),
                        std::nextafter(power, std::numeric_limits<float>::infinity()), -power}) {
      if (std::isinf(value)) continue;
      char expected[64];
      auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
      EXPECT_EQ(toolkit::ShortestNumber(value), std::string(expected, end)) << "2^" << exponent;
    }
  }
}

// The same for doubles (the batch run's JSON), which the web build's library cannot convert with
// std::to_chars: random bit patterns over the whole range, and every power of two and its
// neighbours, against the native library's shortest conversion.
TEST(ShortestDouble, IsTheStandardLibrarysShortestForm) {
  std::vector<double> values;
  std::uint64_t bits = 0x4024000000000000;  // 10.0
  for (int i = 0; i < 4000; ++i) {
    bits = bits * 6364136223846793005u + 1442695040888963407u;
    double value;
    const std::uint64_t finite = bits % 0x7FF0000000000000;
    std::memcpy(&value, &finite, sizeof value);
    values.push_back(i % 2 ? -value : value);
  }
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    const double power = std::ldexp(1.0, exponent);
    values.push_back(power);
    values.push_back(std::nextafter(power, 0.0));
    values.push_back(std::nextafter(power, std::numeric_limits<double>::infinity()));
  }
  for (double value : {0.1, 100.0, 1e22, 123456789012345680000.0, 5e-324, 0.3, 2.5e-7}) {
    values.push_back(value);
  }
  for (double value : values) {
    if (std::isinf(value) || value == 0) continue;
    char expected[400];
    auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
    EXPECT_EQ(toolkit::ShortestDouble(value), std::string(expected, end));
  }
  EXPECT_EQ(toolkit::ShortestDouble(-0.0), "0");
}

TEST(ToInteger, RoundsHalvesToEven) {
  const struct {
    double value;
    int result;
  } cases[] = {
      {0.5, 0},        {1.5, 2},         {2.5, 2},          {-0.5, 0},    {-1.5, -2},
      {2.4, 2},        {-2.6, -3},       {239.5, 240},      {240.5, 240}, {32767.0, 32767},
      {1e20, INT_MAX}, {-1e20, INT_MIN}, {std::nan(""), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(toolkit::ToInteger(c.value), c.result);
  }
}

TEST(Floor, RoundsDown) {
  const struct {
    double value;
    double result;
  } cases[] = {{2.0, 2.0}, {1.999, 1.0}, {-0.5, -1.0}, {-2.0, -2.0}, {0.0, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(toolkit::Floor(c.value), c.result);
  }
}

}  // namespace
