// What a person would see of the adapter, as an RGB image: the text page drawn with the font and
// the palette, or the graphics screen with any text cells drawn over it since graphics mode was
// entered. Shared by every front end that draws pixels and by the headless PNG.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/adapter.h"

namespace platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row after row
  std::uint32_t at(int x, int y) const {
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
};

// The width of a text cell as the VGA shows the text mode (720 x 400).
inline constexpr int kVgaCellWidth = 9;

struct PictureOptions {
  int cell_width = 8;         // 8 (640 x 400) or 9 (720 x 400, the VGA's text mode)
  bool blink_visible = true;  // phase of the blink: false hides blinking characters
  bool show_cursor = false;   // draw the cursor as the VGA's underline on scan lines 14-15
};

Image render_picture(const Adapter& adapter, const PictureOptions& options = {});

}  // namespace platform
