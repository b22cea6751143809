/*
 * Turns one line of text into a small picture. The text is converted to one byte per cell first,
 * so that cutting it to the width and looking up glyphs can both count bytes as columns; the glyph
 * pixels are then set over a strip already filled with the background.
 */
#include "platform/window/notice_strip.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/cp866.h"
#include "platform/font.h"
#include "platform/palette.h"

namespace platform {

namespace {

constexpr int kCellWidth = 8, kCellHeight = 16, kMarginRows = 4;
constexpr std::uint32_t kForeground = kVgaPalette[15], kBackground = kVgaPalette[1];

// The line in CP866, each character the font lacks a '?'.
std::string cp866_line(std::string_view utf8) {
  std::string line;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t length = 1;  // of the UTF-8 sequence at i
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    // A sequence cut off by the end of the text takes only the bytes left, so i ends exactly at
    // the size.
    length = std::min(length, utf8.size() - i);
    const std::optional<std::string> code = cp866_from_utf8(utf8.substr(i, length));
    // Codes below 0x20 also become '?', so a control character never reaches the glyph table.
    line += code && code->size() == 1 && static_cast<unsigned char>((*code)[0]) >= 0x20
                ? *code
                : std::string("?");
    i += length;
  }
  return line;
}

}  // namespace

Image notice_strip(std::string_view utf8, int max_columns) {
  std::string line = cp866_line(utf8);
  // Two columns go to the side margins: with max_columns 10, a line of 12 loses its first 4
  // characters.
  const int room = std::max(0, max_columns - 2);
  if (static_cast<int>(line.size()) > room)
    line.erase(0, line.size() - static_cast<std::size_t>(room));
  const int columns = static_cast<int>(line.size()) + 2;
  Image strip{columns * kCellWidth, kCellHeight + 2 * kMarginRows, {}};
  strip.rgb.assign(static_cast<std::size_t>(strip.width) * static_cast<std::size_t>(strip.height),
                   kBackground);
  const auto& font = vga_font();
  for (std::size_t c = 0; c < line.size(); ++c) {
    const Glyph& glyph = font[static_cast<unsigned char>(line[c])];
    const int left = (static_cast<int>(c) + 1) * kCellWidth;
    // The high bit of a glyph row is its leftmost pixel.
    for (int row = 0; row < kCellHeight; ++row)
      for (int bit = 0; bit < kCellWidth; ++bit)
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> bit))
          strip.rgb[static_cast<std::size_t>(kMarginRows + row) *
                        static_cast<std::size_t>(strip.width) +
                    static_cast<std::size_t>(left + bit)] = kForeground;
  }
  return strip;
}

}  // namespace platform
