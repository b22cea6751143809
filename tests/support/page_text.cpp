/*
 * Brings the screen and a test's literal to one form, so that they compare as strings: both go
 * through AppendLine row by row.
 */
#include "tests/support/page_text.h"

#include "tests/support/toolkit_rig.h"

namespace test_support {

namespace {

void AppendLine(std::string& text, std::string_view line) {
  const std::size_t end = line.find_last_not_of(' ');
  // "ab  " keeps 2 characters; a row of blanks finds none and becomes an empty line.
  text += line.substr(0, end == std::string_view::npos ? 0 : end + 1);
  text += '\n';
}

}  // namespace

std::string page_text(const platform::Adapter& adapter, const TextArea& area) {
  std::string text;
  for (int row = area.top; row <= area.bottom; ++row)
    AppendLine(text, text_of_cells(adapter, row, area.left, area.right - area.left + 1));
  return text;
}

std::string page_literal(std::string_view literal) {
  if (literal.starts_with('\n')) literal.remove_prefix(1);
  std::string text;
  while (!literal.empty()) {
    const std::size_t end = literal.find('\n');
    AppendLine(text, literal.substr(0, end));
    // A last line without a line break still gets one from AppendLine, and a literal that ends in
    // one adds no empty row.
    if (end == std::string_view::npos) break;
    literal.remove_prefix(end + 1);
  }
  return text;
}

}  // namespace test_support
