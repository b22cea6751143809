// Number conversions shared by every screen: the formatted-number rule of the results tables,
// rounding halves to even, and rounding down.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// `format` is a run of "#", optionally followed by "." and a further run of "#".
std::string FormatNumber(std::string_view format, float value);
// The shortest decimal text that reads back as the same float ("0.1", "-2.5e-07", "nan"); "0"
// for a zero of either sign.
std::string ShortestNumber(float value);
// The same for a double, as std::to_chars writes it (which not every standard library has for
// floating point, the web build's among them).
std::string ShortestDouble(double value);
int ToInteger(double value);
double Floor(double value);

}  // namespace toolkit
