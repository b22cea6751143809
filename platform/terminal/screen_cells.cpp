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

namespace {

constexpr int kDotColumns = kCellsPerRow * 2;  // 160 x 100 dots over 640 x 480 pixels
constexpr int kDotRows = Adapter::kRows * 4;
// Lone pixels (a dotted grid) keep at least this many dots between them in a row or a column,
// so that the grid stays light and the lines and the curve stand out.
constexpr int kGridDotSpacing = 4;
// A pixel row with this many pixels lit is a line that a label beside it belongs to.
constexpr int kLinePixels = 40;
// How far (pixels) from the middle of its text row a label finds its line.
constexpr int kLabelReach = 12;

int dot_row_of(int y) {
  return y * kDotRows / Adapter::kGraphicsHeight;
}
int dot_col_of(int x) {
  return x * kDotColumns / Adapter::kGraphicsWidth;
}
int terminal_row_of(int y) {
  return y * Adapter::kRows / Adapter::kGraphicsHeight + 1;
}

// The graphics screen's pixels without the ones that make up the labels' glyphs: the labels are
// shown as characters, their pixels as dots would only blur the picture around them.
class GraphPixels {
 public:
  GraphPixels(const Adapter& adapter, const std::vector<GraphicsLabel>& labels)
      : lit_(static_cast<std::size_t>(Adapter::kGraphicsWidth * Adapter::kGraphicsHeight)) {
    for (int y = 0; y < Adapter::kGraphicsHeight; ++y)
      for (int x = 0; x < Adapter::kGraphicsWidth; ++x)
        lit_[index(x, y)] = adapter.pixel(x, y) != 0;
    const auto& font = vga_font();
    for (const GraphicsLabel& label : labels) {
      const Glyph& glyph = font[label.code];
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
          if (glyph[static_cast<std::size_t>(y)] & (0x80 >> x))
            lit_[index((label.col - 1) * 8 + x, (label.row - 1) * 16 + y)] = false;
    }
  }
  bool lit(int x, int y) const {
    return x >= 0 && x < Adapter::kGraphicsWidth && y >= 0 && y < Adapter::kGraphicsHeight &&
           lit_[index(x, y)];
  }

 private:
  static std::size_t index(int x, int y) {
    return static_cast<std::size_t>(y) * Adapter::kGraphicsWidth + static_cast<std::size_t>(x);
  }
  std::vector<bool> lit_;
};

// The terminal row a label goes on: the row of the line it stands beside (a value on the axis
// labels its grid line, which lies up to half a text row above or below its text), else the
// row that the middle of its text falls in.
int label_row(const GraphicsLabel& label, const std::vector<int>& lit_in_row) {
  const int middle = (label.row - 1) * 16 + 8;
  int best = -1;
  for (int distance = 0; distance <= kLabelReach; ++distance)
    for (int y : {middle - distance, middle + distance})
      if (y >= 0 && y < Adapter::kGraphicsHeight &&
          lit_in_row[static_cast<std::size_t>(y)] >= kLinePixels &&
          (best < 0 ||
           lit_in_row[static_cast<std::size_t>(y)] > lit_in_row[static_cast<std::size_t>(best)]))
        best = y;
  return terminal_row_of(best >= 0 ? best : middle);
}

}  // namespace

std::vector<ShownCell> braille_cells(const Adapter& adapter, bool blink_visible) {
  auto palette = adapter.graphics_palette();
  auto background = static_cast<std::uint8_t>(nearest_vga_colour(palette[0]));
  auto foreground = static_cast<std::uint8_t>(nearest_vga_colour(palette[1]));
  const std::vector<GraphicsLabel> labels = find_graphics_labels(adapter);
  const GraphPixels pixels(adapter, labels);

  // Lines and the curve light their dots. A pixel with lit neighbours both beside it and above or
  // below it is on a stroke two pixels thick (the curve) or where lines cross: it lights the dot
  // below its own as well, so that the curve is the strongest thing in the picture, while
  // one-pixel lines (axes, ticks) stay one dot thin. Lone pixels are the dotted grid: they are
  // thinned to a light pattern of dots.
  std::vector<bool> line_dot(static_cast<std::size_t>(kDotColumns * kDotRows), false);
  std::vector<bool> grid_dot(line_dot.size(), false);
  auto dot = [](int col, int row) { return static_cast<std::size_t>(row * kDotColumns + col); };
  std::vector<int> lit_in_row(Adapter::kGraphicsHeight, 0);
  for (int y = 0; y < Adapter::kGraphicsHeight; ++y)
    for (int x = 0; x < Adapter::kGraphicsWidth; ++x) {
      if (!pixels.lit(x, y)) continue;
      ++lit_in_row[static_cast<std::size_t>(y)];
      const bool beside = pixels.lit(x - 1, y) || pixels.lit(x + 1, y);
      const bool above_or_below = pixels.lit(x, y - 1) || pixels.lit(x, y + 1);
      const int col = dot_col_of(x), row = dot_row_of(y);
      if (!beside && !above_or_below && !pixels.lit(x - 1, y - 1) && !pixels.lit(x + 1, y - 1) &&
          !pixels.lit(x - 1, y + 1) && !pixels.lit(x + 1, y + 1)) {
        grid_dot[dot(col, row)] = true;
        continue;
      }
      line_dot[dot(col, row)] = true;
      if (beside && above_or_below && row + 1 < kDotRows) line_dot[dot(col, row + 1)] = true;
    }
  // Kept grid dots, row by row: each keeps the others at a distance in its row and its column.
  std::vector<bool> shown(line_dot);
  std::vector<int> last_in_col(kDotColumns, -kGridDotSpacing);
  for (int row = 0; row < kDotRows; ++row) {
    int last_in_row = -kGridDotSpacing;
    for (int col = 0; col < kDotColumns; ++col) {
      if (!grid_dot[dot(col, row)] || line_dot[dot(col, row)]) continue;
      if (col - last_in_row < kGridDotSpacing ||
          row - last_in_col[static_cast<std::size_t>(col)] < kGridDotSpacing)
        continue;
      shown[dot(col, row)] = true;
      last_in_row = col;
      last_in_col[static_cast<std::size_t>(col)] = row;
    }
  }

  constexpr std::uint8_t kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(Adapter::kPageCells), 0);
  for (int row = 0; row < kDotRows; ++row)
    for (int col = 0; col < kDotColumns; ++col)
      if (shown[dot(col, row)])
        bits[static_cast<std::size_t>(cell_index(row / 4 + 1, col / 2 + 1))] |=
            kDotBit[row % 4][col % 2];
  std::vector<ShownCell> cells(bits.size());
  for (std::size_t i = 0; i < cells.size(); ++i)
    cells[i] = {static_cast<char32_t>(bits[i] ? 0x2800 + bits[i] : U' '), foreground, background};
  for (const GraphicsLabel& label : labels)
    cells[static_cast<std::size_t>(cell_index(label_row(label, lit_in_row), label.col))] = {
        display_glyph(label.code), foreground, background};
  // Windows opened on the text page while the graph is shown (the about screen of F5).
  auto page = adapter.page();
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (adapter.shows_cell_over_graphics(static_cast<int>(i)))
      cells[i] = cell_of(page[i], blink_visible);
  return cells;
}

}  // namespace platform
