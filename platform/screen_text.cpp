#include "platform/screen_text.h"

#include "platform/cell.h"
#include "platform/cp866.h"

namespace platform {

namespace {

// Box drawing (U+2500 ... U+257F) and block elements (U+2580 ... U+259F): the boxes' frames,
// the shaded cells of an input table, the field mark, the panels' edges.
constexpr bool is_drawing(char32_t glyph) {
  return glyph >= 0x2500 && glyph <= 0x259F;
}

constexpr bool is_letter(char32_t glyph) {
  return (glyph >= U'A' && glyph <= U'Z') || (glyph >= U'a' && glyph <= U'z') ||
         (glyph >= 0x0400 && glyph <= 0x04FF);
}

// What a person reads in a cell holding `code`: drawing characters and a no-break space are
// blanks.
char32_t read_glyph(std::uint8_t code) {
  const char32_t glyph = display_glyph(code);
  return glyph == 0xA0 || is_drawing(glyph) ? U' ' : glyph;
}

// A group of text between wider gaps: letter-spaced ("S Y N T H E S I S", "O F", two letters or
// more, one blank apart) it is one word, otherwise it stays as it stands.
std::string readable_group(std::u32string_view group) {
  bool spaced = group.size() >= 3;
  for (std::size_t i = 0; spaced && i < group.size(); ++i)
    spaced = i % 2 == 1 ? group[i] == U' ' : is_letter(group[i]);
  // Measured first and written in place: one allocation, and no call that could fail while the
  // text is being written.
  const std::size_t step = spaced ? 2 : 1;
  std::size_t size = 0;
  char bytes[4];
  for (std::size_t i = 0; i < group.size(); i += step)
    size += static_cast<std::size_t>(encode_utf8(group[i], bytes));
  std::string text(size, '\0');
  char* out = text.data();
  for (std::size_t i = 0; i < group.size(); i += step) out += encode_utf8(group[i], out);
  return text;
}

// The groups of `glyphs`, separated by two blanks or more, read and joined by one blank.
std::string readable_glyphs(std::u32string_view glyphs) {
  std::string text;
  std::size_t pos = 0;
  while (pos < glyphs.size()) {
    const std::size_t start = glyphs.find_first_not_of(U' ', pos);
    if (start == std::u32string_view::npos) break;
    std::size_t end = glyphs.find(U"  ", start);
    if (end == std::u32string_view::npos) end = glyphs.find_last_not_of(U' ') + 1;
    if (!text.empty()) text += ' ';
    text += readable_group(glyphs.substr(start, end - start));
    pos = end;
  }
  return text;
}

}  // namespace

std::string readable_text(std::string_view cp866) {
  std::u32string glyphs;
  for (char code : cp866) glyphs += read_glyph(static_cast<std::uint8_t>(code));
  return readable_glyphs(glyphs);
}

std::string readable_label(std::string_view cp866) {
  std::string text = readable_text(cp866);
  while (!text.empty() && (text.back() == '=' || text.back() == ' ')) text.pop_back();
  return text;
}

std::vector<std::string> readable_rows(const Adapter& adapter) {
  std::vector<std::string> rows;
  for (int row = 1; row <= Adapter::kRows; ++row) {
    std::u32string glyphs;
    for (int col = 1; col <= Adapter::kColumns; ++col) {
      const int index = cell_index(row, col);
      const bool shown =
          adapter.mode() == Adapter::kTextMode || adapter.shows_cell_over_graphics(index);
      glyphs += shown ? read_glyph(cell_code(adapter.cell(index))) : U' ';
    }
    std::string text = readable_glyphs(glyphs);
    if (!text.empty()) rows.push_back(std::move(text));
  }
  return rows;
}

}  // namespace platform
