// The calculator's number texts: NUMTEXT turns a value into the text shown in a field, and
// TextValue reads a field's text back as the number its longest leading part forms.
#pragma once

#include <string>
#include <string_view>

namespace synthesis {

// A blank (positive) or "-" (negative) followed by the magnitude: whole numbers below 10^16 in
// full, anything else rounded to 16 significant digits, in fixed notation from 0.1 up to 10^15
// (no zero before the point, no trailing zeros) and in exponent notation ("E-002", "E+020")
// outside it. Zero gives " 0". A value beyond the double range (the calculator never passes one)
// gives an empty text.
std::string NUMTEXT(double x);

// The value of the longest leading part of `text` that reads as a number: blanks, a sign, digits
// with at most one point, an exponent ("E" or "e", a sign, digits). A text without any digit in
// that part ("", "-", ".") reads as 0. A number too large for a double reads as an infinity,
// which callers take as overflow.
double TextValue(std::string_view text);

}  // namespace synthesis
