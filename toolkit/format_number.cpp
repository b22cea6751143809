#include "toolkit/format_number.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace toolkit {

namespace {

// The shortest decimal form that reads back to the same float, as digits and the power of ten of
// the first one: value = d0.d1d2... x 10^exponent. Found by printing with ever more digits until
// the text reads back, which needs no floating-point to_chars (not every standard library has it).
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// A text read back as a float or a double.
template <typename Real>
Real ReadText(const char* text) {
  if constexpr (std::is_same_v<Real, float>) {
    return std::strtof(text, nullptr);
  } else {
    return std::strtod(text, nullptr);
  }
}

// The value of `decimal` read back as a Real.
template <typename Real>
Real ReadBack(const Decimal& decimal) {
  const std::string text = decimal.digits.substr(0, 1) + '.' + decimal.digits.substr(1) + 'e' +
                           std::to_string(decimal.exponent);
  return ReadText<Real>(text.c_str());
}

// The decimal of as many digits one unit above in its last place.
Decimal NextUp(Decimal decimal) {
  std::size_t i = decimal.digits.size();
  while (i > 0 && decimal.digits[i - 1] == '9') decimal.digits[--i] = '0';
  if (i > 0) {
    ++decimal.digits[i - 1];
  } else {
    decimal.digits.insert(decimal.digits.begin(), '1');
    decimal.digits.pop_back();
    ++decimal.exponent;
  }
  return decimal;
}

// The digits and exponent of a text of printf's "%e".
Decimal Parsed(const char* text) {
  Decimal decimal;
  const char* p = text;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (*p != '.') decimal.digits += *p;
  }
  if (*p == 'e') decimal.exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10));
  return decimal;
}

template <typename Real>
Decimal ShortestDecimal(Real magnitude) {
  // Just above a power of two the floats lie twice as far apart as just below it: the nearest
  // decimal of some length may lie below, outside the narrow half, and the next one up read back.
  int exponent = 0;
  const bool power_of_two = std::frexp(magnitude, &exponent) == Real{0.5};
  constexpr int kMostDigits = std::numeric_limits<Real>::max_digits10;
  char buffer[40];
  for (int precision = 1; precision <= kMostDigits; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(magnitude));
    if (ReadText<Real>(buffer) == magnitude) break;
    if (!power_of_two) continue;
    const Decimal up = NextUp(Parsed(buffer));
    if (ReadBack<Real>(up) == magnitude) return up;
  }
  return Parsed(buffer);
}

// The shortest text of a finite magnitude: plain digits or with an exponent, whichever is
// shorter, plain digits when both are as long.
template <typename Real>
std::string ShortestText(Real magnitude) {
  const Decimal decimal = ShortestDecimal(magnitude);
  const std::string& digits = decimal.digits;
  const int count = static_cast<int>(digits.size());
  std::string plain;
  if (decimal.exponent >= 0) {
    if (count <= decimal.exponent + 1) {
      plain = digits + std::string(static_cast<std::size_t>(decimal.exponent + 1 - count), '0');
    } else {
      const auto integer_digits = static_cast<std::size_t>(decimal.exponent + 1);
      plain = digits.substr(0, integer_digits) + '.' + digits.substr(integer_digits);
    }
  } else {
    plain = "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + digits;
  }
  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific += '.' + digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", decimal.exponent < 0 ? '-' : '+',
                std::abs(decimal.exponent));
  scientific += exponent;
  if (plain.size() > scientific.size()) return scientific;
  if (decimal.exponent + 1 >= count) {
    // A whole number written out in full shows its exact digits, as long as the rounded ones.
    char exact[400];  // the largest double has 309 digits
    std::snprintf(exact, sizeof exact, "%.0f", static_cast<double>(magnitude));
    return exact;
  }
  return plain;
}

// A value that does not fit its template: "%" and the shortest form of the value.
std::string Unfitted(float value) {
  std::string text = "%";
  if (std::signbit(value) && !std::isnan(value)) text += '-';
  if (std::isnan(value)) return text + "nan";
  if (std::isinf(value)) return text + "inf";
  return text + ShortestText(std::fabs(value));
}

}  // namespace

std::string FormatNumber(std::string_view format, float value) {
  const std::size_t point = format.find('.');
  const bool has_point = point != std::string_view::npos;
  const int integer_positions = static_cast<int>(has_point ? point : format.size());
  int decimals = 0;
  if (has_point) {
    for (char ch : format.substr(point + 1)) decimals += ch == '#';
  }

  if (!std::isfinite(value)) return Unfitted(value);

  // The digits of the places from 10^top down to 10^-decimals, rounded half away from zero on the
  // shortest decimal form (so 2.675 gives 2.68 although the float is a little below it).
  const Decimal decimal = ShortestDecimal(std::fabs(value));
  const int top = decimal.exponent > 0 ? decimal.exponent : 0;
  auto digit_at = [&](int place) {
    const long long k = static_cast<long long>(decimal.exponent) - place;
    return k >= 0 && k < static_cast<long long>(decimal.digits.size())
               ? decimal.digits[static_cast<std::size_t>(k)] - '0'
               : 0;
  };
  std::vector<int> digits;  // digits[0] is the place 10^top
  for (int place = top; place >= -decimals; --place) digits.push_back(digit_at(place));
  if (digit_at(-decimals - 1) >= 5) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == 9) digits[--i] = 0;
    if (i == 0) {
      digits.insert(digits.begin(), 1);
    } else {
      ++digits[i - 1];
    }
  }

  const std::size_t integer_count = digits.size() - static_cast<std::size_t>(decimals);
  std::size_t first = 0;  // the first integer digit written: one 0 at least
  while (first + 1 < integer_count && digits[first] == 0) ++first;
  bool nonzero = false;
  for (int d : digits) nonzero = nonzero || d != 0;
  // A negative value that rounds to zero is written without its sign.
  const bool minus = value < 0 && nonzero;
  const std::size_t needed = integer_count - first + (minus ? 1 : 0);
  if (needed > static_cast<std::size_t>(integer_positions)) return Unfitted(value);

  std::string text(static_cast<std::size_t>(integer_positions) - needed, ' ');
  if (minus) text += '-';
  for (std::size_t i = first; i < integer_count; ++i) text += static_cast<char>('0' + digits[i]);
  if (has_point) {
    text += '.';
    for (std::size_t i = integer_count; i < digits.size(); ++i) {
      text += static_cast<char>('0' + digits[i]);
    }
  }
  return text;
}

namespace {

template <typename Real>
std::string Shortest(Real value) {
  if (std::isnan(value)) return "nan";
  if (value == 0) return "0";  // a zero of either sign reads as the number 0
  std::string text = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return text + "inf";
  return text + ShortestText(std::fabs(value));
}

}  // namespace

std::string ShortestNumber(float value) {
  return Shortest(value);
}

std::string ShortestDouble(double value) {
  return Shortest(value);
}

int ToInteger(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);  // the default rounding: halves to even
  if (rounded <= INT_MIN) return INT_MIN;
  if (rounded >= INT_MAX) return INT_MAX;
  return static_cast<int>(rounded);
}

double Floor(double value) {
  return std::floor(value);
}

}  // namespace toolkit
