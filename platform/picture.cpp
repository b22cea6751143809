// Draws the adapter as a person would see it on a VGA monitor.
//
// Text mode: every cell of page 0 is a glyph of the font, 8 or 9 pixels wide and 16 high, in the
// palette colours of its attribute (bits 0-3 foreground, bits 4-6 background, bit 7 blinking).
// In 9-pixel cells the ninth column repeats the eighth for the line-drawing codes 0xC0-0xDF, so
// that box lines join, and is background otherwise. The cursor is an underline on scan lines
// 14-15 in the cell's foreground.
//
// Graphics mode: the pixel indices through the graphics palette; then every cell of the text page
// that changed since graphics mode was entered (a window opened over the graph) is drawn over it
// at its 8 x 16 cell, in its own colours.
#include "platform/picture.h"

#include "platform/font.h"
#include "platform/palette.h"

namespace platform {

namespace {

constexpr int kCellHeight = 16;
constexpr int kCursorFirstLine = 14;

bool repeats_ninth_column(std::uint8_t code) noexcept {
  return code >= 0xC0 && code <= 0xDF;
}

void set(Image& image, int x, int y, std::uint32_t colour) noexcept {
  image.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
            static_cast<std::size_t>(x)] = colour;
}

// noexcept: in the web build every call that might throw goes through the page's script, two
// thousand of them for one picture.
void draw_cell(Image& image, int cell_x, int cell_y, int cell_width, std::uint16_t cell,
               const PictureOptions& options, bool with_cursor) noexcept {
  const std::uint8_t code = cell_code(cell);
  const std::uint8_t attr = cell_attribute(cell);
  const std::uint32_t fg = kVgaPalette[static_cast<std::size_t>(foreground_of(attr))];
  const std::uint32_t bg = kVgaPalette[static_cast<std::size_t>(background_of(attr))];
  const bool hidden = attribute_blinks(attr) && !options.blink_visible;
  const Glyph& glyph = vga_font()[code];
  for (int line = 0; line < kCellHeight; ++line) {
    std::uint8_t bits = hidden ? 0 : glyph[static_cast<std::size_t>(line)];
    const bool underline = with_cursor && line >= kCursorFirstLine;
    for (int x = 0; x < cell_width; ++x) {
      bool on;
      if (underline)
        on = true;
      else if (x < 8)
        on = bits & (0x80 >> x);
      else
        on = repeats_ninth_column(code) && (bits & 0x01);
      set(image, cell_x + x, cell_y + line, on ? fg : bg);
    }
  }
}

}  // namespace

Image render_picture(const Adapter& adapter, const PictureOptions& options) {
  Image image;
  const auto page = adapter.page();
  if (adapter.in_graphics_mode()) {
    image.width = Adapter::kGraphicsWidth;
    image.height = Adapter::kGraphicsHeight;
    image.rgb.resize(static_cast<std::size_t>(image.width) *
                     static_cast<std::size_t>(image.height));
    const auto palette = adapter.graphics_palette();
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        set(image, x, y, palette[adapter.pixel(x, y) != 0 ? 1 : 0]);
    for (int index = 0; index < Adapter::kPageCells; ++index) {
      if (!adapter.shows_cell_over_graphics(index)) continue;
      draw_cell(image, (col_of_index(index) - 1) * 8, (row_of_index(index) - 1) * kCellHeight, 8,
                page[static_cast<std::size_t>(index)], options, false);
    }
    return image;
  }

  const int cell_width = options.cell_width == 9 ? 9 : 8;
  image.width = Adapter::kColumns * cell_width;
  image.height = Adapter::kRows * kCellHeight;
  image.rgb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  const int cursor_index = options.show_cursor && adapter.shows_cursor()
                               ? cell_index(adapter.cursor.row, adapter.cursor.col)
                               : -1;
  for (int index = 0; index < Adapter::kPageCells; ++index)
    draw_cell(image, (col_of_index(index) - 1) * cell_width,
              (row_of_index(index) - 1) * kCellHeight, cell_width,
              page[static_cast<std::size_t>(index)], options, index == cursor_index);
  return image;
}

}  // namespace platform
