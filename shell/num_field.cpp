// The numeric input field: every number a student types goes through NUMFIELD.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/cp866.h"
#include "platform/key.h"
#include "shell/shell.h"

namespace shell {

using namespace platform::literals;

namespace {

// Ordinary decimal reading of an entry made of an optional leading "-", digits and at most one
// ".": a text without digits reads as 0. The digits of an entry (at most 12 characters) are
// gathered exactly in a long double, so that the single division rounds the value.
float ReadEntry(const std::string& text) {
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

}  // namespace

void Shell::DrawEntry(int row, int col, std::string_view text, std::string_view tail) {
  std::string line(text);
  line += tail;
  tk_.windows.WPRINT(row, col, line);
}

void Shell::NUMFIELD(int row, int col, float& value, int NonNegative) {
  const FieldConstants& field = table_.field;
  toolkit::Console& console = tk_.console;
  std::string EntryText;
  bool HasPoint = false;
  DrawEntry(row, col, "", field.FieldMark);
  for (;;) {
    platform::KeyString key;
    do key = console.ReadKey();
    while (key.empty());

    const auto first = static_cast<std::uint8_t>(key.front());
    if (first == platform::code::kEnter) {
      DrawEntry(row, col, EntryText, " ");
      value = ReadEntry(EntryText);
      if (std::fabs(value) > field.FieldLimit) {
        RejectEntry(row, col, field.limit_message, 20);
      } else if (NonNegative == 1 && value < 0) {
        RejectEntry(row, col, field.sign_message, 15);
      } else {
        return;
      }
      EntryText.clear();
      HasPoint = false;
      value = 0;
    } else if (key.size() == 1 &&
               ((first >= '0' && first <= '9') || first == '.' || first == '-')) {
      if (static_cast<float>(EntryText.size()) >= field.MaxLen) continue;
      if (first == '.' && HasPoint) continue;
      if (first == '-' && !EntryText.empty()) continue;
      EntryText += static_cast<char>(first);
      if (first == '.') HasPoint = true;
      DrawEntry(row, col, EntryText, field.FieldMark);
    } else if (first == platform::code::kBackspace) {
      if (EntryText.empty()) continue;
      if (EntryText.back() == '.') HasPoint = false;
      EntryText.pop_back();
      DrawEntry(row, col, EntryText, "  ");
      DrawEntry(row, col, EntryText, field.FieldMark);
    }
  }
}

// The message line over the status bar: a window of exactly row 25, which the window stack does
// not draw (too low for a box), so it is blanked here in its attribute.
void Shell::RejectEntry(int row, int col, std::string_view message, int message_col) {
  const int attr = toolkit::COLORATTR(14, 4);
  toolkit::WindowStack& windows = tk_.windows;
  windows.MAKEWINDOW(25, 1, 1, 80, attr, 0, 0, 0);
  if (!windows.current().refused) tk_.video.QFILL(25, 1, 1, 80, ' ', attr);
  windows.WPRINT(0, message_col, message);
  tk_.console.WaitKeys(1);
  windows.REMOVEWINDOW();
  const auto blanks = static_cast<std::size_t>(table_.field.MaxLen) - 1;
  DrawEntry(row, col, "▄"_cp, std::string(blanks, ' '));
}

}  // namespace shell
