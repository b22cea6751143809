/*
 * The mode picks the test: over graphics only cells blink, in text the cursor is asked first,
 * which spares the scan of the page when it shows.
 */
#include "platform/web/screen_blinks.h"

#include <algorithm>
#include <cstddef>

namespace platform {

bool screen_blinks(const Adapter& adapter) {
  const auto page = adapter.page();
  if (adapter.in_graphics_mode()) {
    for (std::size_t i = 0; i < page.size(); ++i)
      if (cell_blinks(page[i]) && adapter.shows_cell_over_graphics(static_cast<int>(i)))
        return true;
    return false;
  }
  if (adapter.shows_cursor()) return true;
  return std::any_of(page.begin(), page.end(),
                     [](std::uint16_t cell) { return cell_blinks(cell); });
}

}  // namespace platform
