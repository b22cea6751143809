/*
 * Reads a picture with libpng's simplified interface: the header is read first, then the pixels
 * are decoded into a byte buffer and packed into one integer each.
 */
#include "tests/support/png_reader.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace test_support {

std::optional<platform::Image> read_png(const std::string& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  // Must be set between the two read calls: it makes libpng convert to three bytes per pixel, and
  // PNG_IMAGE_SIZE below depends on it.
  png.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  platform::Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(static_cast<std::size_t>(png.width) * png.height);
  // Bytes 0x12, 0x34, 0x56 become 0x123456.
  for (std::size_t i = 0; i < image.rgb.size(); ++i)
    image.rgb[i] = static_cast<std::uint32_t>(bytes[3 * i]) << 16 |
                   static_cast<std::uint32_t>(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
  return image;
}

}  // namespace test_support
