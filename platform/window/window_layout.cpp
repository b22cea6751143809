/*
 * Computes, in whole pixels, where a picture stands in the window and how large the window opens.
 * Both public functions take 4:3 straight from largest_of_shape; with square pixels they try a
 * whole multiple first and fall back on it only when that scale is 0. No state is kept, so results
 * depend on the arguments alone.
 */
#include "platform/window/window_layout.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int kTextWidth = 720, kGraphicsHeight = 480;

// The largest area of aspect ratio across : down that fits width x height, filling one of them.
PixelSize largest_of_shape(int width, int height, int across, int down) {
  // Cross-multiplying compares the shapes without fractions, in long long because the products may
  // not fit an int. For 1920 x 1080 at 4:3, 5760 >= 4320, so the height is filled and the width is
  // 1440.
  if (static_cast<long long>(width) * down >= static_cast<long long>(height) * across)
    return {std::max(1, static_cast<int>(static_cast<long long>(height) * across / down)), height};
  return {width, std::max(1, static_cast<int>(static_cast<long long>(width) * down / across))};
}

}  // namespace

PixelRect picture_area(int width, int height, int source_width, int source_height, Aspect aspect) {
  // This also keeps a source size of 0 out of the divisions below.
  if (width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0) return {};
  PixelSize size;
  if (aspect == Aspect::kFourThree) {
    size = largest_of_shape(width, height, 4, 3);
  } else {
    const int scale = std::min(width / source_width, height / source_height);
    size = scale >= 1 ? PixelSize{scale * source_width, scale * source_height}
                      : largest_of_shape(width, height, source_width, source_height);
  }
  return {(width - size.w) / 2, (height - size.h) / 2, size.w, size.h};
}

PixelSize window_size(PixelSize available, Aspect aspect) {
  const int width = std::max(available.w, 1), height = std::max(available.h, 1);
  if (aspect == Aspect::kFourThree) return largest_of_shape(width, height, 4, 3);
  const int scale = std::min(width / kTextWidth, height / kGraphicsHeight);
  if (scale >= 1) return {scale * kTextWidth, scale * kGraphicsHeight};
  return largest_of_shape(width, height, kTextWidth, kGraphicsHeight);
}

}  // namespace platform
