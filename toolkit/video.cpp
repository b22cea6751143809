#include "toolkit/video.h"

#include <algorithm>
#include <cstddef>

namespace toolkit {

namespace {

constexpr long long kColumns = platform::Adapter::kColumns;
constexpr long long kTextCells = platform::Adapter::kTextCells;

// Cell index of (row, col) on page 0, in a width that no int argument can overflow.
long long CellIndex(int row, int col) {
  return (static_cast<long long>(row) - 1) * kColumns + (static_cast<long long>(col) - 1);
}

// The low byte of each, as the adapter's registers took them.
std::uint16_t MakeCell(int ch, int attr) {
  return platform::make_cell(static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(attr));
}

// Calls visit(cell) for every cell of the rectangle that lies in text memory, row by row from the
// top, each row from the left. Rows that lie wholly before or after text memory are skipped
// without being walked, so any int arguments finish quickly.
template <typename Visit>
void ForEachCellInMemory(int row, int col, int rows, int cols, Visit visit) {
  if (rows <= 0 || cols <= 0) return;
  const long long base = CellIndex(row, col);
  const long long width = cols;
  // First row whose last cell reaches index 0, and one past the last row that starts in memory.
  long long first = 0;
  if (base + width <= 0) first = (-(base + width)) / kColumns + 1;
  if (base >= kTextCells) return;
  const long long end = std::min<long long>(rows, (kTextCells - 1 - base) / kColumns + 1);
  for (long long r = first; r < end; ++r) {
    const long long start = base + r * kColumns;
    const long long from = std::max<long long>(start, 0);
    const long long to = std::min<long long>(start + width, kTextCells);
    for (long long cell = from; cell < to; ++cell) visit(static_cast<int>(cell));
  }
}

// Cell of element k of a rows x cols save area (row after row), whose rectangle starts at base.
long long ElementCell(long long base, long long cols, long long k) {
  return base + (k / cols) * kColumns + k % cols;
}

bool InMemory(long long cell) {
  return cell >= 0 && cell < kTextCells;
}

void WriteCells(platform::Adapter& adapter, long long cell, std::string_view text, int attr) {
  for (char ch : text) {
    if (cell >= kTextCells) return;
    if (cell >= 0) {
      adapter.set_cell(static_cast<int>(cell), MakeCell(static_cast<unsigned char>(ch), attr));
    }
    ++cell;
  }
}

}  // namespace

void Video::QPRINT(int row, int col, std::string_view text, int attr) {
  WriteCells(adapter_, CellIndex(row, col), text, attr);
}

void Video::QPRINTC(int row, int left, int right, std::string_view text, int attr) {
  // The sum is formed in 8 bits, as the PC does it.
  const auto sum = static_cast<std::uint8_t>(static_cast<long long>(left) + right);
  const long long half_length = static_cast<long long>(text.size() / 2);
  WriteCells(adapter_, CellIndex(row, 1) + (sum / 2 - half_length - 1), text, attr);
}

void Video::QFILL(int row, int col, int rows, int cols, int ch, int attr) {
  const std::uint16_t value = MakeCell(ch, attr);
  ForEachCellInMemory(row, col, rows, cols, [&](int cell) { adapter_.set_cell(cell, value); });
}

void Video::QATTR(int row, int col, int rows, int cols, int attr) {
  const auto attribute = static_cast<std::uint8_t>(attr);
  ForEachCellInMemory(row, col, rows, cols, [&](int cell) {
    adapter_.set_cell(cell, platform::with_attribute(adapter_.cell(cell), attribute));
  });
}

void Video::QSAVE(int row, int col, int rows, int cols, std::span<std::uint16_t> buffer) {
  if (rows <= 0 || cols <= 0) return;
  const long long base = CellIndex(row, col);
  const long long count = std::min<long long>(static_cast<long long>(rows) * cols,
                                              static_cast<long long>(buffer.size()));
  for (long long k = 0; k < count; ++k) {
    const long long cell = ElementCell(base, cols, k);
    buffer[static_cast<std::size_t>(k)] =
        InMemory(cell) ? adapter_.cell(static_cast<int>(cell)) : 0;
  }
}

void Video::QREST(int row, int col, int rows, int cols, std::span<const std::uint16_t> buffer) {
  if (rows <= 0 || cols <= 0) return;
  const long long base = CellIndex(row, col);
  const long long count = std::min<long long>(static_cast<long long>(rows) * cols,
                                              static_cast<long long>(buffer.size()));
  for (long long k = 0; k < count; ++k) {
    const long long cell = ElementCell(base, cols, k);
    if (InMemory(cell))
      adapter_.set_cell(static_cast<int>(cell), buffer[static_cast<std::size_t>(k)]);
  }
}

}  // namespace toolkit
