// The direct video-memory routines: the only way the toolkit puts cells on the text page. They
// bypass the cursor and the current colours. Cells are consecutive in text memory, so a text or a
// rectangle that passes column 80 continues on the next row; past the end of text memory writes
// are dropped and reads give 0, and nothing outside a save buffer is touched.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/adapter.h"

namespace toolkit {

class Video {
 public:
  explicit Video(platform::Adapter& adapter) : adapter_(adapter) {}

  void QPRINT(int row, int col, std::string_view text, int attr);
  void QPRINTC(int row, int left, int right, std::string_view text, int attr);
  void QFILL(int row, int col, int rows, int cols, int ch, int attr);
  void QATTR(int row, int col, int rows, int cols, int attr);
  // The buffer is the save area from its first element for this rectangle; elements past its end
  // are neither written nor read (QREST leaves such cells as they are).
  void QSAVE(int row, int col, int rows, int cols, std::span<std::uint16_t> buffer);
  void QREST(int row, int col, int rows, int cols, std::span<const std::uint16_t> buffer);

  platform::Adapter& adapter() { return adapter_; }

 private:
  platform::Adapter& adapter_;
};

}  // namespace toolkit
