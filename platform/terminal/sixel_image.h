// A picture as sixel graphics (through libsixel), with its exact colours.
#pragma once

#include <string>

#include "platform/picture.h"

namespace platform {

// The DCS string that draws `image` at the cursor. An image larger than max_width x max_height
// pixels (0: no limit) is scaled down to fit, keeping its proportions.
std::string encode_sixel(const Image& image, int max_width = 0, int max_height = 0);

// `image` scaled (nearest pixel) to fit max_width x max_height, or unchanged when it fits.
Image fit_image(const Image& image, int max_width, int max_height);

}  // namespace platform
