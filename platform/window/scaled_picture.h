// The picture scaled into the window's 4:3 area, the way the VGA's pixels filled the monitor:
// each picture pixel is first enlarged by whole numbers to at least the area's size and the result
// smoothed down to the area ("sharp bilinear"), so a pixel is a sharp block with at most one
// blended row and column at its edges; at an exact whole multiple (the 640 x 480 graph at 2x)
// nothing is blended at all. Kept between frames and recomputed only in the tiles of the picture
// that changed, so that a blinking cursor costs a few hundred pixels and a redrawn curve the tiles
// it passes through, not the whole window.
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

// The colour of the target pixel whose taps are `x` and `y`: the definition that ScaledPicture's
// faster way (each source row scaled across once, target rows copied or blended from those) keeps.
std::uint32_t scaled_pixel(const Image& source, const ScalingTap& x, const ScalingTap& y);

class ScaledPicture {
 public:
  // Brings the scaled picture up to date with `source` at `width` x `height`; returns the
  // rectangle of the scaled picture that changed (empty when nothing did).
  PixelRect update(const Image& source, int width, int height);
  // The rectangles that the last update scaled again, within the one it returned: what changed
  // lies in them.
  const std::vector<PixelRect>& changed() const { return changed_; }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }  // 0xRRGGBB, by rows

 private:
  void find_changed_tiles(const Image& source);
  void scale(const Image& source, const PixelRect& target);

  Image source_;  // the picture last scaled
  int width_ = 0, height_ = 0;
  std::vector<ScalingTap> x_taps_, y_taps_;
  std::vector<std::uint32_t> pixels_;
  std::vector<PixelRect> changed_;
  // Kept between frames so that a frame allocates nothing: what changed in each tile of a band of
  // rows, the runs of changed tiles and two source rows scaled across, one for
  // even rows and one for odd.
  struct ChangedBox {  // source pixels [left, right) x [top, bottom); none when right == 0
    int left = 0, top = 0, right = 0, bottom = 0;
    void add(const ChangedBox& other);
  };
  struct TileRun {
    int first_column = 0, end_column = 0, end_row = 0;
    ChangedBox box;
  };
  std::vector<ChangedBox> band_tiles_;
  std::vector<TileRun> runs_;
  std::vector<std::uint32_t> across_;
};

}  // namespace platform
