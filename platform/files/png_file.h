// The final screen of a headless run as a PNG picture (--png=FILE): what a person would see, the
// text page (640 x 400, with the cursor) or the graphics screen (640 x 480).
#pragma once

#include <string>

#include "platform/adapter.h"
#include "platform/picture.h"

namespace platform {

// `image` as the bytes of an 8-bit RGB PNG file; throws std::runtime_error when it cannot.
std::string png_bytes(const Image& image);

// Writes `image` as an 8-bit RGB PNG file, whole or not at all; throws FileWriteError when it
// cannot.
void write_png(const std::string& path, const Image& image);

// The picture of the adapter's screen as the bytes of a PNG file, its text cells `cell_width` (8 or
// 9) pixels wide; throws std::runtime_error when it cannot.
std::string screen_png_bytes(const Adapter& adapter, int cell_width = 8);

// Writes the picture of the adapter's screen, its text cells `cell_width` (8 or 9) pixels wide.
void write_screen_png(const std::string& path, const Adapter& adapter, int cell_width = 8);

}  // namespace platform
