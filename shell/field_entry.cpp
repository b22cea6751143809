#include "shell/field_entry.h"

#include <cmath>
#include <cstdio>

namespace shell {

bool CanAppend(const FieldConstants& field, std::string_view text, char key) {
  if (static_cast<float>(text.size()) >= field.MaxLen) return false;
  if (key == '.') return text.find('.') == std::string_view::npos;
  if (key == '-') return text.empty();
  return key >= '0' && key <= '9';
}

// The digits of an entry (at most 12 characters) are gathered exactly in a long double, so that
// the single division rounds the value.
float ReadEntry(std::string_view text) {
  long double digits = 0;
  int decimals = 0;
  bool after_point = false;
  for (char ch : text) {
    if (ch == '.') {
      after_point = true;
    } else if (ch >= '0' && ch <= '9') {
      digits = digits * 10 + (ch - '0');
      if (after_point) ++decimals;
    }
  }
  long double value = digits;
  if (decimals > 0) value /= std::pow(10.0L, decimals);
  // "-0" reads as plain 0, so that no table later shows a minus sign for it.
  if (!text.empty() && text.front() == '-' && digits != 0) value = -value;
  return static_cast<float>(value);
}

EntryVerdict CheckEntry(const FieldConstants& field, float value, int NonNegative) {
  if (std::fabs(value) > field.FieldLimit) return EntryVerdict::kBeyondLimit;
  if (NonNegative == 1 && value < 0) return EntryVerdict::kNegative;
  return EntryVerdict::kAccepted;
}

std::string FieldText(const FieldConstants& field, long double value) {
  const auto max_length = static_cast<int>(field.MaxLen);
  std::string text;
  for (int decimals = max_length; decimals >= 0; --decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
    text = buffer;
    if (static_cast<int>(text.size()) <= max_length) break;
  }
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace shell
