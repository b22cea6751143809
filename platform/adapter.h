// The emulated display adapter: colour text memory, the 640 x 480 graphics screen, the hardware
// cursor and the video mode. Everything that draws goes through here; nothing outside its arrays is
// ever touched: writes past the end of text memory are dropped, reads there give 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/cell.h"

namespace platform {

struct Cursor {
  int row = 1;  // 1-based; 1..25 in text mode, 1..30 in graphics mode
  int col = 1;  // 1..80
  bool visible = true;
};

class Adapter {
 public:
  static constexpr int kColumns = kScreenColumns;
  static constexpr int kRows = 25;
  static constexpr int kPageCells = kColumns * kRows;
  static constexpr int kTextCells = 16 * 1024;  // 32 KiB of text memory; page 0 is visible
  static constexpr int kGraphicsWidth = 640;
  static constexpr int kGraphicsHeight = 480;
  static constexpr int kGraphicsRows = 30;  // text rows of 8 x 16 cells in graphics mode
  static constexpr Cell kBlankCell = make_cell(' ', 0x07);  // blank, light grey on black

  // The video modes: 80 x 25 colour text, and 640 x 480 two-colour graphics.
  static constexpr int kTextMode = 0;
  static constexpr int kGraphicsMode = 11;

  Adapter();

  // Text memory, addressed by cell index (cell_index(row, col) for page 0).
  std::uint16_t cell(int index) const {
    return index >= 0 && index < kTextCells ? text_[static_cast<std::size_t>(index)] : 0;
  }
  void set_cell(int index, std::uint16_t value) {
    if (index >= 0 && index < kTextCells) {
      text_[static_cast<std::size_t>(index)] = value;
      ++generation_;
    }
  }
  std::span<const std::uint16_t, kPageCells> page() const {
    return std::span<const std::uint16_t, kPageCells>(text_.data(), kPageCells);
  }

  // kTextMode or kGraphicsMode.
  int mode() const { return mode_; }
  bool in_graphics_mode() const { return mode_ == kGraphicsMode; }
  // Switches mode and clears the new screen. Entering graphics mode remembers the text page as it
  // is then, so that cells drawn on the text page while the graphics screen is shown (a window
  // opened by a function key) can be shown over the graphics screen.
  void set_mode(int mode);
  std::span<const std::uint16_t, kPageCells> page_at_graphics_entry() const {
    return std::span<const std::uint16_t, kPageCells>(page_snapshot_.data(), kPageCells);
  }

  // Graphics screen: one colour index per pixel (0 = background, 1 = drawing colour).
  std::uint8_t pixel(int x, int y) const {
    return on_screen(x, y) && !pixels_.empty() ? pixels_[index_of(x, y)] : 0;
  }
  void set_pixel(int x, int y, std::uint8_t colour) {  // off-screen points are clipped
    if (on_screen(x, y)) {
      if (pixels_.empty()) pixels_.resize(kGraphicsPixels);
      pixels_[index_of(x, y)] = colour;
      ++generation_;
    }
  }
  // Every pixel, row after row from the top left; empty (every pixel 0) while the screen was never
  // drawn on, which in graphics mode it always was.
  std::span<const std::uint8_t> pixels() const { return pixels_; }
  // The colours (0xRRGGBB) that the two graphics colour indices show.
  std::array<std::uint32_t, 2> graphics_palette() const { return graphics_palette_; }
  void set_graphics_palette(std::array<std::uint32_t, 2> palette) { graphics_palette_ = palette; }

  Cursor cursor;
  // Whether the hardware cursor is to be seen: shown, in text mode, on a cell of the page.
  bool shows_cursor() const {
    return mode_ == kTextMode && cursor.visible && cursor.row >= 1 && cursor.row <= kRows &&
           cursor.col >= 1 && cursor.col <= kColumns;
  }
  // Whether a cell of the page is drawn over the graphics screen: in graphics mode only the cells
  // written since the mode was entered (a window opened over the graph) are.
  bool shows_cell_over_graphics(int index) const {
    return index >= 0 && index < kPageCells &&
           text_[static_cast<std::size_t>(index)] !=
               page_snapshot_[static_cast<std::size_t>(index)];
  }

  // Counts every change of the picture, so that a front end can skip presenting an unchanged one.
  std::uint64_t generation() const { return generation_; }
  void touch() { ++generation_; }

 private:
  static bool on_screen(int x, int y) {
    return x >= 0 && x < kGraphicsWidth && y >= 0 && y < kGraphicsHeight;
  }
  static std::size_t index_of(int x, int y) {
    return static_cast<std::size_t>(y) * kGraphicsWidth + static_cast<std::size_t>(x);
  }

  static constexpr std::size_t kGraphicsPixels = std::size_t{kGraphicsWidth} * kGraphicsHeight;

  std::array<std::uint16_t, kTextCells> text_;
  std::array<std::uint16_t, kPageCells> page_snapshot_;
  // Made when first drawn on (until then every pixel is 0): a program that never shows a graph
  // neither clears nor touches its 300 KiB.
  std::vector<std::uint8_t> pixels_;
  std::array<std::uint32_t, 2> graphics_palette_{0x000000, 0xFFFFFF};
  int mode_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace platform
