/*
 * Converts between doubles and the texts of the calculator's fields. NUMTEXT writes whole numbers
 * directly; anything else it rounds once to 16 significant digits and then places the point, or
 * adds an exponent, by the size of the number. TextValue measures the numeric prefix itself and
 * leaves only the conversion to strtod.
 */
#include "synthesis/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace synthesis {
namespace {

constexpr int kSignificantDigits = 16;

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// The point stops the loop, so zeros of the whole part survive: "100.000" becomes "100".
void RemoveTrailingZeros(std::string& text) {
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
}

}  // namespace

std::string NUMTEXT(double x) {
  if (!std::isfinite(x)) return {};
  if (x == 0) return " 0";
  std::string text(1, x > 0 ? ' ' : '-');
  const double magnitude = std::fabs(x);
  char buffer[64];

  if (magnitude < 1e16 && std::floor(magnitude) == magnitude) {
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    text.append(buffer, static_cast<std::size_t>(length));
    return text;
  }

  // d.ddddddddddddddde±XX: the 16 digits of D and the exponent of its first digit.
  // printf's conversions, as exact as to_chars's (which not every standard library has for
  // floating point).
  const int length =
      std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
  const char* const end = buffer + length;
  std::string digits(1, buffer[0]);
  digits.append(buffer + 2, buffer + kSignificantDigits + 1);
  const char* exponent_start = buffer + kSignificantDigits + 2;  // after the "e"
  // from_chars accepts a minus but no plus; with the plus left in place, exponent would stay 0.
  if (*exponent_start == '+') ++exponent_start;
  int exponent = 0;
  std::from_chars(exponent_start, end, exponent);
  const int p = exponent - (kSignificantDigits - 1);  // |x| ~ D * 10^p

  // The point goes in after 16 + p digits: 12.5 has exponent 1 and p = -14, so it lands after two
  // digits, while 0.5 has p = -16 and gives ".5".
  if (p < 0 && -p <= kSignificantDigits) {
    std::string fixed = digits;
    fixed.insert(static_cast<std::size_t>(kSignificantDigits + p), 1, '.');
    RemoveTrailingZeros(fixed);
    return text + fixed;
  }
  // All 16 digits stand before the point here, so zeros at the end are significant and stay.
  if (p == 0) return text + digits;

  std::string mantissa = digits.substr(0, 1) + "." + digits.substr(1);
  RemoveTrailingZeros(mantissa);
  const int shown = std::abs(exponent);
  text += mantissa;
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  text += static_cast<char>('0' + shown / 100);
  text += static_cast<char>('0' + shown / 10 % 10);
  text += static_cast<char>('0' + shown % 10);
  return text;
}

double TextValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (digits == 0) return 0;
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    // An exponent counts only if a digit follows: "5E-" reads as 5.
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      end = j;
    }
  }
  // The part is exactly what strtod reads, so it is read in full.
  const std::string number(text.substr(start, end - start));
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace synthesis
