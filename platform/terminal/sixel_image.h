// A picture as sixel graphics (through libsixel), with its exact colours.
#pragma once

#include <string>

#include "platform/picture.h"

namespace platform {

// The DCS string that draws `image` at the cursor. An image larger than max_width x max_height
// pixels (0: no limit) is scaled down to fit, keeping its proportions.
std::string encode_sixel(const Image& image, int max_width = 0, int max_height = 0);

// The pixels a sixel picture of the page's 80 x 25 cells may take in a terminal of `columns` x
// `rows` cells and `pixel_width` x `pixel_height` pixels (0 x 0 when the terminal does not say).
// A terminal moves its cursor to the line below a sixel picture, and scrolls when there is none,
// so in a terminal of only 25 rows the picture keeps off the last one.
struct SixelArea {
  int width = 0;
  int height = 0;
};
SixelArea sixel_area(int columns, int rows, int pixel_width, int pixel_height);

// `image` scaled (nearest pixel) to fit max_width x max_height, or unchanged when it fits.
Image fit_image(const Image& image, int max_width, int max_height);

}  // namespace platform
