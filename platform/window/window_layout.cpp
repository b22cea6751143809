#include "platform/window/window_layout.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kUnitWidth = 640, kUnitHeight = 480;

}  // namespace

PixelRect picture_area(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const int scale = std::min(width / kUnitWidth, height / kUnitHeight);
  int w, h;
  if (scale >= 1) {
    w = scale * kUnitWidth;
    h = scale * kUnitHeight;
  } else {  // smaller than one unit: the largest 4:3 area that fits
    w = std::min(width, height * 4 / 3);
    h = std::min(height, w * 3 / 4);
    w = std::max(w, 1);
    h = std::max(h, 1);
  }
  return {(width - w) / 2, (height - h) / 2, w, h};
}

int initial_scale(int usable_width, int usable_height) {
  return std::max(2, std::min(usable_width / kUnitWidth, usable_height / kUnitHeight));
}

}  // namespace platform
