// What differs between the two programs and between the languages in the shell: menu items, title
// and status texts, the constants of the numeric field, the parameters of the check dialog, the
// help and about windows, the credit line and the texts every screen of the shell writes. Each
// program hands the shell one table in the language of the run; all texts are CP866 (the _cp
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
  std::string_view title{};  // empty: none
  std::span<const WindowLine> lines{};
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
  std::string_view limit_message{};  // written from window column 20 of the message line
  std::string_view sign_message{};   // written from window column 15
};

// The parameters of the number window of CHECKDIALOG and the valid item numbers.
struct CheckDialogParameters {
  int number_window_width = 0;
  std::string_view second_prompt{};
  int number_column = 0;
  bool round_down = false;  // ItemNumber is rounded down before its range is tested
  float first_item = 0;
  float last_item = 0;
};

// The texts the shell writes alike in both programs.
struct ShellTexts {
  std::string_view help_key;  // row 1 left of the title
  std::string_view exit_key;  // row 1 right of the title
  std::string_view main_menu_title;
  std::array<std::string_view, 3> check_items;  // accept, change, start again
  std::string_view check_title;
  std::string_view number_prompt;     // first line of the check dialog's number window
  std::string_view no_data;           // the "not all data" box
  std::string_view close_title;       // bottom frame of the about window and the "not all data" box
  std::string_view help_close_title;  // bottom frame of a help window
  std::string_view about_key_title;   // right of a help window's top frame: F5 opens the about box
  // The box after F2 on a results screen: where the file went (its name on the line below), or
  // why it could not be saved.
  std::string_view file_written;     // into the current directory
  std::string_view file_downloaded;  // offered to the browser
  std::string_view file_not_saved;
  std::string_view file_not_allowed;  // the reasons, on the line below file_not_saved
  std::string_view file_no_space;
  std::string_view file_too_many;
  std::string_view file_failed;
  std::string_view file_unavailable;
};

struct ProgramTable {
  std::span<const std::string_view> menu_items;  // MenuItem 1..MenuCount
  std::string_view title;                        // row 1 between the two key texts
  std::span<const StatusText> status_texts;      // a mode without one leaves row 25 blank
  FieldConstants field;
  CheckDialogParameters check;
  InfoWindow about;
  InfoWindow help_main;
  InfoWindow help_input;
  InfoWindow help_results;
  InfoWindow help_calc;          // rows 0 where the program has no calculator
  InfoWindow help_graph{};       // of a graph with keys of its own; rows 0 where there is none
  std::string_view credit_line;  // written by the exit routine after an empty line
  ShellTexts texts;
};

// The windows of the shell whose texts the table fills: main menu, check dialog, "not all data"
// box.
inline constexpr int kMainMenuWidth = 42;
inline constexpr int kCheckMenuWidth = 26;
inline constexpr int kNoDataWidth = 28;
inline constexpr int kSavedBoxWidth = 62;  // with room for a saved file's name
inline constexpr int kScreenColumns = 80;

// Checks of a program's constant texts, for static_assert.
template <std::size_t N>
constexpr bool AllOfLength(const std::array<StatusText, N>& texts, std::size_t length) {
  for (const StatusText& status : texts)
    if (status.text.size() != length) return false;
  return true;
}
// Every line stays inside the frame of a window `cols` wide.
constexpr bool FitsWindow(std::span<const WindowLine> lines, int cols) {
  for (const WindowLine& line : lines) {
    const int start = line.col == kCentred ? 1 : line.col;
    if (line.row < 1 || start + static_cast<int>(line.text.size()) > cols - 1) return false;
  }
  return true;
}
// A text centred in a window or its frame `cols` wide leaves the corners (and the frame) alone.
constexpr bool FitsBetweenFrames(std::string_view text, int cols) {
  return static_cast<int>(text.size()) <= cols - 2;
}
// A help or about window: lines inside the frame, above the bottom line, the title in the top line;
// a help window's bottom line holds the F5 text from its left end and the closing key at its right.
constexpr bool FitsWindow(const InfoWindow& window, const ShellTexts& texts, bool help) {
  if (window.rows == 0) return window.lines.empty();
  for (const WindowLine& line : window.lines)
    if (line.row > window.rows - 2) return false;
  const int bottom_texts =
      help ? static_cast<int>(texts.about_key_title.size() + texts.help_close_title.size()) + 4
           : static_cast<int>(texts.close_title.size()) + 2;
  return FitsWindow(window.lines, window.cols) && FitsBetweenFrames(window.title, window.cols) &&
         bottom_texts <= window.cols;
}
// The lines of the box after F2 stay inside its frame.
constexpr bool FitsSavedBox(const ShellTexts& texts) {
  for (std::string_view text :
       {texts.file_written, texts.file_downloaded, texts.file_not_saved, texts.file_not_allowed,
        texts.file_no_space, texts.file_too_many, texts.file_failed, texts.file_unavailable})
    if (text.empty() || !FitsBetweenFrames(text, kSavedBoxWidth)) return false;
  return true;
}
// Every text of the table fits the place the shell writes it to.
constexpr bool FitsScreens(const ProgramTable& table) {
  const ShellTexts& texts = table.texts;
  for (const StatusText& status : table.status_texts)
    if (status.text.size() != kScreenColumns) return false;
  if (texts.help_key.size() + table.title.size() + texts.exit_key.size() != kScreenColumns)
    return false;
  for (std::string_view item : table.menu_items)
    if (!FitsBetweenFrames(item, kMainMenuWidth)) return false;
  for (std::string_view item : texts.check_items)
    if (!FitsBetweenFrames(item, kCheckMenuWidth)) return false;
  const int number_window = table.check.number_window_width;
  const int message_end_20 = 20 + static_cast<int>(table.field.limit_message.size()) - 1;
  const int message_end_15 = 15 + static_cast<int>(table.field.sign_message.size()) - 1;
  return FitsBetweenFrames(texts.main_menu_title, kMainMenuWidth) &&
         FitsBetweenFrames(texts.check_title, kCheckMenuWidth) &&
         FitsBetweenFrames(texts.number_prompt, number_window) &&
         FitsBetweenFrames(table.check.second_prompt, number_window) &&
         FitsBetweenFrames(texts.no_data, kNoDataWidth) &&
         FitsBetweenFrames(texts.close_title, kNoDataWidth) && FitsSavedBox(texts) &&
         message_end_20 <= kScreenColumns && message_end_15 <= kScreenColumns &&
         table.credit_line.size() <= kScreenColumns && FitsWindow(table.about, texts, false) &&
         FitsWindow(table.help_main, texts, true) && FitsWindow(table.help_input, texts, true) &&
         FitsWindow(table.help_results, texts, true) && FitsWindow(table.help_calc, texts, true) &&
         FitsWindow(table.help_graph, texts, true);
}

}  // namespace shell
