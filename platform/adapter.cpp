#include "platform/adapter.h"

#include <algorithm>

namespace platform {

Adapter::Adapter() {
  text_.fill(kBlankCell);
  page_snapshot_.fill(kBlankCell);
}

void Adapter::set_mode(int mode) {
  if (mode == kGraphicsMode) {
    std::copy_n(text_.begin(), kPageCells, page_snapshot_.begin());
    pixels_.assign(kGraphicsPixels, 0);
  } else {
    text_.fill(kBlankCell);
  }
  mode_ = mode;
  cursor.row = 1;
  cursor.col = 1;
  ++generation_;
}

}  // namespace platform
