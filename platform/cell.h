// A cell of the adapter's text memory, as the colour adapter stores it: the CP866 code in the low
// byte, the attribute in the high byte (bits 0-3 foreground, 4-6 background, 7 blink). Everything
// that reads or builds cells goes through these, so the layout is written down once.
#pragma once

#include <cstdint>

namespace platform {

using Cell = std::uint16_t;

constexpr std::uint8_t cell_code(Cell cell) {
  return static_cast<std::uint8_t>(cell & 0xFFu);
}
constexpr std::uint8_t cell_attribute(Cell cell) {
  return static_cast<std::uint8_t>(cell >> 8);
}
constexpr Cell make_cell(std::uint8_t code, std::uint8_t attribute) {
  return static_cast<Cell>(attribute << 8 | code);
}
// The same cell with another attribute.
constexpr Cell with_attribute(Cell cell, std::uint8_t attribute) {
  return make_cell(cell_code(cell), attribute);
}

constexpr int foreground_of(std::uint8_t attribute) {
  return attribute & 0x0F;
}
constexpr int background_of(std::uint8_t attribute) {
  return (attribute >> 4) & 0x07;
}
constexpr bool attribute_blinks(std::uint8_t attribute) {
  return (attribute & 0x80) != 0;
}
constexpr bool cell_blinks(Cell cell) {
  return attribute_blinks(cell_attribute(cell));
}

inline constexpr int kScreenColumns = 80;

// The index in text memory of a 1-based row and column of page 0 (rows past 25 lie beyond the
// page, in memory that is never shown), and back.
constexpr int cell_index(int row, int col) {
  return (row - 1) * kScreenColumns + col - 1;
}
constexpr int row_of_index(int index) {
  return index / kScreenColumns + 1;
}
constexpr int col_of_index(int index) {
  return index % kScreenColumns + 1;
}

}  // namespace platform
