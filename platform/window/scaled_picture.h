// The picture scaled into the window's 4:3 area, the way the VGA's pixels filled the monitor:
// each picture pixel is first enlarged by whole numbers to at least the area's size and the result
// smoothed down to the area ("sharp bilinear"), so a pixel is a sharp block with at most one
// blended row and column at its edges; at an exact whole multiple (the 640 x 480 graph at 2x)
// nothing is blended at all. Kept between frames and recomputed only where the picture changed,
// so that a blinking cursor costs a few hundred pixels, not the whole window.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture.h"
#include "platform/window/window_layout.h"

namespace platform {

// Where a target pixel takes its colour along one axis: from `first`, blended with `second`,
// whose share is `weight` / 256.
struct ScalingTap {
  int first = 0;
  int second = 0;
  int weight = 0;
  bool operator==(const ScalingTap&) const = default;
};

// The taps of the `target` pixels of an axis that shows `source` picture pixels.
std::vector<ScalingTap> scaling_taps(int source, int target);

class ScaledPicture {
 public:
  // Brings the scaled picture up to date with `source` at `width` x `height`; returns the
  // rectangle of the scaled picture that changed (empty when nothing did).
  PixelRect update(const Image& source, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }  // 0xRRGGBB, by rows

 private:
  void scale(const Image& source, int x0, int x1, int y0, int y1);

  Image source_;  // the picture last scaled
  int width_ = 0, height_ = 0;
  std::vector<ScalingTap> x_taps_, y_taps_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
