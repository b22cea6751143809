#include "platform/web/screen_blinks.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {
constexpr std::uint16_t kBlinkBit = 0x8000;  // bit 7 of the attribute byte
}

bool screen_blinks(const Adapter& adapter) {
  const auto page = adapter.page();
  if (adapter.mode() == 11) {
    const auto before = adapter.page_at_graphics_entry();
    for (std::size_t i = 0; i < page.size(); ++i)
      if ((page[i] & kBlinkBit) && page[i] != before[i]) return true;
    return false;
  }
  const Cursor& cursor = adapter.cursor;
  if (cursor.visible && cursor.row >= 1 && cursor.row <= Adapter::kRows && cursor.col >= 1 &&
      cursor.col <= Adapter::kColumns)
    return true;
  return std::any_of(page.begin(), page.end(), [](std::uint16_t cell) { return cell & kBlinkBit; });
}

}  // namespace platform
