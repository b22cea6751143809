// The rules of an entry in the numeric field, shared by NUMFIELD and the readers of data files, so
// that a value from a file passes exactly the checks a typed one does: which texts can be typed,
// how a typed text reads as a number, and which numbers are accepted.
#pragma once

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

}  // namespace shell
