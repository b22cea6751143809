#include "platform/adapter.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Fills `cells` with `value` by doubling what is filled already with the library's memory copy,
// which stays fast in the sanitized fuzz build, where a plain loop checks every single store.
template <std::size_t N>
void fill_cells(std::array<std::uint16_t, N>& cells, std::uint16_t value) {
  cells[0] = value;
  for (std::size_t filled = 1; filled < N;) {
    const std::size_t count = std::min(filled, N - filled);
    std::memcpy(cells.data() + filled, cells.data(), count * sizeof(std::uint16_t));
    filled += count;
  }
}

}  // namespace

Adapter::Adapter() {
  fill_cells(text_, kBlankCell);
  fill_cells(page_snapshot_, kBlankCell);
}

void Adapter::set_mode(int mode) {
  if (mode == kGraphicsMode) {
    std::copy_n(text_.begin(), kPageCells, page_snapshot_.begin());
    pixels_.assign(kGraphicsPixels, 0);
  } else {
    fill_cells(text_, kBlankCell);
  }
  mode_ = mode;
  cursor.row = 1;
  cursor.col = 1;
  ++generation_;
}

}  // namespace platform
