// A picture in the kitty graphics protocol: RGB pixels compressed with zlib, sent in chunks.
#pragma once

#include <string>

#include "platform/picture.h"

namespace platform {

// The APC strings that show `image` at the cursor without moving it. With columns or rows above
// 0 the terminal scales it to that many cells (the other way in proportion); otherwise it is
// shown pixel for pixel.
std::string encode_kitty(const Image& image, int columns = 0, int rows = 0);
// The APC string that removes every image shown.
std::string kitty_delete_images();

}  // namespace platform
