// What differs between the two programs in the shell: menu items, title and status texts, the
// constants of the numeric field, the parameters of the check dialog, the help and about windows
// and the credit line. Each program hands the shell one table; all texts are CP866 (the _cp
// literals of platform/cp866.h) and live as long as the program.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace shell {

// A text line of a help or about window: at window row `row` from window column `col` (WPRINT),
// or centred in the window (WPRINTC) when col is kCentred.
inline constexpr int kCentred = 0;
struct WindowLine {
  int row;
  int col;
  std::string_view text;
};

// A help or about window: MAKEWINDOW's frame corner, size, attribute and frame style (every such
// window has shadow style 2 and grows), the title centred in its top frame line, and its texts.
// A window of 0 rows does not exist in the program, and its handler does nothing.
struct InfoWindow {
  int row = 0;
  int col = 0;
  int rows = 0;
  int cols = 0;
  int attr = 0;
  int frame = 0;
  std::string_view title;  // empty: none
  std::span<const WindowLine> lines;
};

// The status text of row 25 for one mode (80 characters).
struct StatusText {
  float mode;
  std::string_view text;
};

// The constants of NUMFIELD.
struct FieldConstants {
  float MaxLen = 0;      // longest entry, characters
  float FieldLimit = 0;  // largest accepted magnitude
  std::string_view FieldMark;
  std::string_view limit_message;  // written from window column 20 of the message line
  std::string_view sign_message;   // written from window column 15
};

// The parameters of the number window of CHECKDIALOG and the valid item numbers.
struct CheckDialogParameters {
  int number_window_width = 0;
  std::string_view second_prompt;
  int number_column = 0;
  bool round_down = false;  // ItemNumber is rounded down before its range is tested
  float first_item = 0;
  float last_item = 0;
};

struct ProgramTable {
  std::span<const std::string_view> menu_items;  // MenuItem 1..MenuCount
  std::string_view title;                        // 54 characters, row 1 from column 14
  std::span<const StatusText> status_texts;      // a mode without one leaves row 25 blank
  FieldConstants field;
  CheckDialogParameters check;
  InfoWindow about;
  InfoWindow help_main;
  InfoWindow help_input;
  InfoWindow help_results;
  InfoWindow help_calc;          // rows 0 where the program has no calculator
  std::string_view credit_line;  // written by the exit routine after an empty line
};

// Checks of a program's constant texts, for static_assert.
template <std::size_t N>
constexpr bool AllOfLength(const std::array<StatusText, N>& texts, std::size_t length) {
  for (const StatusText& status : texts)
    if (status.text.size() != length) return false;
  return true;
}
// Every line stays inside the frame of a window `cols` wide.
template <std::size_t N>
constexpr bool FitsWindow(const std::array<WindowLine, N>& lines, int cols) {
  for (const WindowLine& line : lines) {
    const int start = line.col == kCentred ? 1 : line.col;
    if (line.row < 1 || start + static_cast<int>(line.text.size()) > cols - 1) return false;
  }
  return true;
}

}  // namespace shell
