#include "platform/picture.h"

namespace platform {

// Placeholder until the renderer lands.
Image render_picture(const Adapter& adapter, const PictureOptions& options) {
  Image image;
  image.width = adapter.mode() == 11 ? Adapter::kGraphicsWidth : 80 * options.cell_width;
  image.height = adapter.mode() == 11 ? Adapter::kGraphicsHeight : 400;
  image.rgb.assign(static_cast<std::size_t>(image.width * image.height), 0);
  return image;
}

}  // namespace platform
