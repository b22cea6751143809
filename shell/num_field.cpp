// The numeric input field: every number a student types goes through NUMFIELD.
#include <cstdint>
#include <string>

#include "platform/cp866.h"
#include "platform/key.h"
#include "platform/screen_text.h"
#include "shell/field_entry.h"
#include "shell/shell.h"

namespace shell {

using namespace platform::literals;

void Shell::DrawEntry(int row, int col, std::string_view text, std::string_view tail) {
  std::string line(text);
  line += tail;
  tk_.windows.WPRINT(row, col, line);
}

void Shell::NUMFIELD(int row, int col, float& value, int NonNegative, std::string_view label) {
  const FieldConstants& field = table_.field;
  toolkit::Console& console = tk_.console;
  // HasPoint is whether EntryText holds a "."; CanAppend looks there.
  std::string EntryText;
  // The entry is digits, points and minus signs, the same in CP866 and UTF-8.
  platform::ScreenDescription& described = console.description();
  const platform::DescribedWhile naming(described.field, std::string(label));
  const platform::DescribedWhile typing(described.field_value, "");
  DrawEntry(row, col, "", field.FieldMark);
  for (;;) {
    described.field_value = EntryText;
    platform::KeyString key;
    do key = console.ReadKey();
    while (key.empty());

    const auto first = static_cast<std::uint8_t>(key.front());
    if (first == platform::code::kEnter) {
      DrawEntry(row, col, EntryText, " ");
      value = ReadEntry(EntryText);
      switch (CheckEntry(field, value, NonNegative)) {
        case EntryVerdict::kAccepted:
          return;
        case EntryVerdict::kBeyondLimit:
          RejectEntry(row, col, field.limit_message, 20);
          break;
        case EntryVerdict::kNegative:
          RejectEntry(row, col, field.sign_message, 15);
          break;
      }
      EntryText.clear();
      value = 0;
    } else if (key.size() == 1 &&
               ((first >= '0' && first <= '9') || first == '.' || first == '-')) {
      if (!CanAppend(field, EntryText, static_cast<char>(first))) continue;
      EntryText += static_cast<char>(first);
      DrawEntry(row, col, EntryText, field.FieldMark);
    } else if (first == platform::code::kBackspace) {
      if (EntryText.empty()) continue;
      EntryText.pop_back();
      DrawEntry(row, col, EntryText, "  ");
      DrawEntry(row, col, EntryText, field.FieldMark);
    }
  }
}

void Shell::TYPEDFIELD(int row, int col, float& value, std::string_view typed) {
  const FieldConstants& field = table_.field;
  DrawEntry(row, col, "", field.FieldMark);
  for (std::size_t length = 1; length <= typed.size(); ++length)
    DrawEntry(row, col, typed.substr(0, length), field.FieldMark);
  DrawEntry(row, col, typed, " ");
  value = ReadEntry(typed);
}

// The message line over the status bar: a window of exactly row 25, which the window stack does
// not draw (too low for a box), so it is blanked here in its attribute.
void Shell::RejectEntry(int row, int col, std::string_view message, int message_col) {
  const int attr = toolkit::COLORATTR(14, 4);
  toolkit::WindowStack& windows = tk_.windows;
  windows.MAKEWINDOW(25, 1, 1, 80, attr, 0, 0, 0);
  if (!windows.current().refused) tk_.video.QFILL(25, 1, 1, 80, ' ', attr);
  windows.WPRINT(0, message_col, message);
  WaitOverMessage(platform::readable_text(message));
  windows.REMOVEWINDOW();
  const auto blanks = static_cast<std::size_t>(table_.field.MaxLen) - 1;
  DrawEntry(row, col, "▄"_cp, std::string(blanks, ' '));
}

}  // namespace shell
