#include "platform/terminal/screen_cells.h"

#include <bit>

#include "platform/cp866.h"
#include "platform/font.h"
#include "platform/terminal/colour_map.h"

namespace platform {
namespace {

constexpr int kCellsPerRow = Adapter::kColumns;

ShownCell cell_of(std::uint16_t value, bool blink_visible) {
  const std::uint8_t attribute = cell_attribute(value);
  ShownCell cell;
  cell.fg = static_cast<std::uint8_t>(foreground_of(attribute));
  cell.bg = static_cast<std::uint8_t>(background_of(attribute));
  const bool hidden = attribute_blinks(attribute) && !blink_visible;
  cell.glyph = hidden ? U' ' : display_glyph(cell_code(value));
  return cell;
}

// Characters that graph labels are made of. Those with few pixels ('.', '-', '°', ...) are also
// parts of ordinary lines, so they count only when they stand exactly and next to another label.
bool is_label_character(std::uint8_t code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
         (code >= 'a' && code <= 'z') || (code >= 0x80 && code <= 0xAF) ||
         (code >= 0xE0 && code <= 0xF1) || code == 0xF8 || code == '.' || code == '-' ||
         code == '+' || code == ',' || code == '%' || code == '=' || code == '(' || code == ')';
}

bool is_cyrillic_letter(std::uint8_t code) {
  return (code >= 0x80 && code <= 0xAF) || (code >= 0xE0 && code <= 0xF1);
}

// The Cyrillic letter drawn exactly like the Latin letter `code`, or `code` itself.
std::uint8_t cyrillic_twin(std::uint8_t code) {
  const auto& font = vga_font();
  if (!((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'))) return code;
  for (int other = 0x80; other <= 0xF1; ++other)
    if (is_cyrillic_letter(static_cast<std::uint8_t>(other)) &&
        font[static_cast<std::size_t>(other)] == font[code])
      return static_cast<std::uint8_t>(other);
  return code;
}

constexpr int kStrongPixels = 12;     // a glyph with this many pixels is not a piece of a line
constexpr int kStrayPixelLimit = 48;  // lines drawn through a label after it was written

struct LabelGlyph {
  std::uint8_t code;
  int pixels;
};

// The label characters with their pixel counts, worked out once from the font.
const std::vector<LabelGlyph>& label_glyphs() {
  static const std::vector<LabelGlyph> glyphs = [] {
    std::vector<LabelGlyph> out;
    const auto& font = vga_font();
    for (int code = 0; code < 256; ++code) {
      if (!is_label_character(static_cast<std::uint8_t>(code))) continue;
      int pixels = 0;
      for (std::uint8_t bits : font[static_cast<std::size_t>(code)]) pixels += std::popcount(bits);
      if (pixels > 0) out.push_back({static_cast<std::uint8_t>(code), pixels});
    }
    return out;
  }();
  return glyphs;
}

struct Match {
  std::uint8_t code = 0;
  bool exact = false;
  int pixels = 0;
};

Match match_cell(const Adapter& adapter, int row, int col) {
  std::array<std::uint8_t, 16> lit{};
  int lit_count = 0;
  for (int y = 0; y < 16; ++y) {
    std::uint8_t bits = 0;
    for (int x = 0; x < 8; ++x)
      if (adapter.pixel((col - 1) * 8 + x, (row - 1) * 16 + y) != 0)
        bits = static_cast<std::uint8_t>(bits | (0x80 >> x));
    lit[static_cast<std::size_t>(y)] = bits;
    lit_count += std::popcount(bits);
  }
  Match best;
  if (lit_count == 0) return best;
  const auto& font = vga_font();
  for (const LabelGlyph& candidate : label_glyphs()) {
    if (candidate.pixels > lit_count || candidate.pixels <= best.pixels) continue;
    const Glyph& glyph = font[candidate.code];
    bool inside = true;
    for (std::size_t y = 0; y < 16 && inside; ++y) inside = (glyph[y] & ~lit[y]) == 0;
    if (!inside) continue;
    int stray = lit_count - candidate.pixels;
    if (candidate.pixels >= kStrongPixels ? stray <= kStrayPixelLimit : stray == 0)
      best = {candidate.code, stray == 0, candidate.pixels};
  }
  return best;
}

}  // namespace

std::vector<ShownCell> text_cells(const Adapter& adapter, bool blink_visible) {
  std::vector<ShownCell> cells(Adapter::kPageCells);
  auto page = adapter.page();
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = cell_of(page[i], blink_visible);
  return cells;
}

std::vector<GraphicsLabel> find_graphics_labels(const Adapter& adapter) {
  constexpr int kRows = Adapter::kGraphicsRows;
  std::vector<Match> matches(static_cast<std::size_t>(kRows * kCellsPerRow));
  auto at = [&](int row, int col) -> Match& {
    return matches[static_cast<std::size_t>(cell_index(row, col))];
  };
  std::vector<bool> accepted(matches.size(), false);
  auto accepted_at = [&](int row, int col) {
    return col >= 1 && col <= kCellsPerRow &&
           accepted[static_cast<std::size_t>(cell_index(row, col))];
  };
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kCellsPerRow; ++col) {
      at(row, col) = match_cell(adapter, row, col);
      if (at(row, col).pixels >= kStrongPixels)
        accepted[static_cast<std::size_t>(cell_index(row, col))] = true;
    }
  // Small characters join a label they stand next to ("-.05" grows leftwards from "05").
  for (bool grew = true; grew;) {
    grew = false;
    for (int row = 1; row <= kRows; ++row)
      for (int col = 1; col <= kCellsPerRow; ++col) {
        std::size_t index = static_cast<std::size_t>(cell_index(row, col));
        if (accepted[index] || at(row, col).code == 0 || !at(row, col).exact) continue;
        if (accepted_at(row, col - 1) || accepted_at(row, col + 1)) {
          accepted[index] = true;
          grew = true;
        }
      }
  }
  std::vector<GraphicsLabel> labels;
  for (int row = 1; row <= kRows; ++row) {
    bool after_cyrillic = false;
    for (int col = 1; col <= kCellsPerRow; ++col) {
      if (!accepted[static_cast<std::size_t>(cell_index(row, col))]) {
        after_cyrillic = false;
        continue;
      }
      // Latin and Cyrillic letters of the same shape (x and х) follow the letter before them.
      std::uint8_t code = at(row, col).code;
      if (after_cyrillic) code = cyrillic_twin(code);
      after_cyrillic = is_cyrillic_letter(code);
      labels.push_back({row, col, code});
    }
  }
  return labels;
}

std::vector<ShownCell> braille_cells(const Adapter& adapter, bool blink_visible) {
  constexpr int kRows = Adapter::kRows;
  auto palette = adapter.graphics_palette();
  auto background = static_cast<std::uint8_t>(nearest_vga_colour(palette[0]));
  auto foreground = static_cast<std::uint8_t>(nearest_vga_colour(palette[1]));
  // Dots: 160 x 100 over 640 x 480 pixels.
  std::vector<std::uint8_t> dots(static_cast<std::size_t>(kRows * kCellsPerRow), 0);
  constexpr std::uint8_t kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  for (int y = 0; y < Adapter::kGraphicsHeight; ++y) {
    int dot_row = y * kRows * 4 / Adapter::kGraphicsHeight;
    for (int x = 0; x < Adapter::kGraphicsWidth; ++x) {
      if (adapter.pixel(x, y) == 0) continue;
      int dot_col = x * kCellsPerRow * 2 / Adapter::kGraphicsWidth;
      auto& cell = dots[static_cast<std::size_t>(cell_index(dot_row / 4 + 1, dot_col / 2 + 1))];
      cell |= kDotBit[dot_row % 4][dot_col % 2];
    }
  }
  std::vector<ShownCell> cells(dots.size());
  for (std::size_t i = 0; i < cells.size(); ++i)
    cells[i] = {static_cast<char32_t>(dots[i] ? 0x2800 + dots[i] : U' '), foreground, background};
  for (const GraphicsLabel& label : find_graphics_labels(adapter)) {
    // The terminal row that the middle of the label's pixel row falls in.
    int row = ((label.row - 1) * 16 + 8) * kRows / Adapter::kGraphicsHeight + 1;
    cells[static_cast<std::size_t>(cell_index(row, label.col))] = {display_glyph(label.code),
                                                                   foreground, background};
  }
  // Windows opened on the text page while the graph is shown (the about screen of F5).
  auto page = adapter.page();
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (adapter.shows_cell_over_graphics(static_cast<int>(i)))
      cells[i] = cell_of(page[i], blink_visible);
  return cells;
}

}  // namespace platform
