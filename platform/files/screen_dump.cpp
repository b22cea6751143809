/*
 * Writes the adapter's screen as JSON: mode, cursor, the text and attributes of the page, and in
 * graphics mode the pixels as well. The whole text is built in one string, with append_rows laying
 * out each array from a function that makes one row, and only then goes to the file.
 */
#include "platform/files/screen_dump.h"

#include "platform/cp866.h"
#include "platform/whole_file.h"

namespace platform {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void append_hex_byte(std::string& out, std::uint8_t value) {
  out.push_back(kHexDigits[value >> 4]);
  out.push_back(kHexDigits[value & 0x0F]);
}

// Appends the strings made by `row_text(row)` as a JSON array, one string a line.
template <typename RowText>
void append_rows(std::string& out, const char* name, int rows, RowText row_text) {
  // The comma comes first because each array follows an earlier member of the object; the last one
  // then leaves no stray comma before the closing brace.
  out += ",\n\"";
  out += name;
  out += "\": [\n";
  for (int row = 0; row < rows; ++row) {
    out += "  \"";
    out += row_text(row);
    out += row + 1 < rows ? "\",\n" : "\"\n";
  }
  out += "]";
}

}  // namespace

// Here row counts from 1, as cell_index expects, and the text is not escaped for JSON.
std::string row_text(const Adapter& adapter, int row) {
  std::string text;
  for (int col = 1; col <= Adapter::kColumns; ++col) {
    text += utf8_from_unicode(display_glyph(cell_code(adapter.cell(cell_index(row, col)))));
  }
  return text;
}

std::string screen_dump_json(const Adapter& adapter, bool ended) {
  const auto page = adapter.page();
  // Takes a row and column from 0, as append_rows counts them: cell(1, 0) becomes cell_index(2,
  // 1), which is 80.
  auto cell = [&](int row, int col) {
    return page[static_cast<std::size_t>(cell_index(row + 1, col + 1))];
  };
  std::string out = "{\"mode\": " + std::to_string(adapter.mode()) +
                    ", \"ended\": " + (ended ? "true" : "false") +
                    ",\n\"cursor\": {\"row\": " + std::to_string(adapter.cursor.row) +
                    ", \"col\": " + std::to_string(adapter.cursor.col) +
                    ", \"visible\": " + (adapter.cursor.visible ? "true" : "false") + "}";
  append_rows(out, "text", Adapter::kRows, [&](int row) {
    std::string text;
    for (int col = 0; col < Adapter::kColumns; ++col) {
      char32_t glyph = display_glyph(cell_code(cell(row, col)));
      // These two are the only characters to escape, since display_glyph turns the control codes
      // into a blank or visible glyphs.
      if (glyph == U'"' || glyph == U'\\') text.push_back('\\');
      text += utf8_from_unicode(glyph);
    }
    return text;
  });
  append_rows(out, "attr", Adapter::kRows, [&](int row) {
    std::string text;
    for (int col = 0; col < Adapter::kColumns; ++col)
      append_hex_byte(text, cell_attribute(cell(row, col)));
    return text;
  });
  if (adapter.in_graphics_mode()) {
    // One hexadecimal digit stands for a pixel, so a row's string is as long as the screen is
    // wide; the mask keeps the index within the 16 digits.
    append_rows(out, "pixels", Adapter::kGraphicsHeight, [&](int y) {
      std::string text(Adapter::kGraphicsWidth, '0');
      for (int x = 0; x < Adapter::kGraphicsWidth; ++x)
        text[static_cast<std::size_t>(x)] = kHexDigits[adapter.pixel(x, y) & 0x0F];
      return text;
    });
  }
  out += "\n}\n";
  return out;
}

void write_screen_dump(const std::string& path, const Adapter& adapter, bool ended) {
  write_whole_file(path, screen_dump_json(adapter, ended));
}

}  // namespace platform
