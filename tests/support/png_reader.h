// Reads a PNG picture back into an Image (0xRRGGBB per pixel), to compare written pictures pixel
// for pixel with what the platform renders.
#pragma once

#include <optional>
#include <string>

#include "platform/picture.h"

namespace test_support {

// nullopt when the file cannot be read as a PNG.
std::optional<platform::Image> read_png(const std::string& path);

}  // namespace test_support
