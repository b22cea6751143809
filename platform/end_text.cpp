/*
 * Reads the text page row by row as CP866, trims it in that form, and converts to UTF-8 only what
 * is left.
 */
#include "platform/end_text.h"

#include <vector>

#include "platform/cp866.h"

namespace platform {

std::string end_text(const Adapter& adapter) {
  // Codes that show nothing: blank, NUL and the non-breaking blank.
  const std::string blanks(" \0\xFF", 3);
  std::vector<std::string> rows;
  for (int row = 1; row <= Adapter::kRows; ++row) {
    std::string text;
    for (int col = 1; col <= Adapter::kColumns; ++col)
      text += static_cast<char>(cell_code(adapter.cell(cell_index(row, col))));
    // Only the end is cut, so indented text keeps its column.
    const std::size_t end = text.find_last_not_of(blanks);
    rows.push_back(end == std::string::npos ? std::string() : text.substr(0, end + 1));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  // Empty rows above the last text stay as bare newlines.
  std::string lines;
  for (const std::string& row : rows) lines += utf8_from_cp866(row) + "\n";
  return lines;
}

}  // namespace platform
