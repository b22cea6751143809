// The rules of an entry in the numeric field, shared by NUMFIELD and the readers of data files, so
// that a value from a file passes exactly the checks a typed one does: which texts can be typed,
// how a typed text reads as a number, and which numbers are accepted.
#pragma once

#include <string>
#include <string_view>

#include "shell/program_table.h"

namespace shell {

// True when the field takes the character `key` after `text`: a digit, one ".", a "-" only as the
// first character, and no more than MaxLen characters in all.
bool CanAppend(const FieldConstants& field, std::string_view text, char key);

// Ordinary decimal reading of an entry the field took: a text without digits reads as 0.
float ReadEntry(std::string_view text);

enum class EntryVerdict { kAccepted, kBeyondLimit, kNegative };

// The checks on Enter: the magnitude against FieldLimit first, then the sign where NonNegative = 1.
EntryVerdict CheckEntry(const FieldConstants& field, float value, int NonNegative);

// The text nearest to `value` that the field holds: as many decimals as MaxLen leaves room for,
// without trailing zeros ("1.2732", "-45.12", "400"), "0" for a value that rounds to zero. A
// value too large for the field comes back as its whole digits, longer than MaxLen (the caller
// checks the limit).
std::string FieldText(const FieldConstants& field, long double value);

}  // namespace shell
