// Where the picture stands in the window. The PC's monitor showed every mode on one 4:3 raster, so
// the picture always fills a 4:3 area: an integer multiple of 640 x 480 (where the window has room
// for one), centred, the rest black. scaled_picture.h tells how the picture is scaled into it.
#pragma once

namespace platform {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

// The 4:3 area of the picture in an output of width x height pixels.
PixelRect picture_area(int width, int height);

// The window's initial scale: the largest multiple of 640 x 480 that fits the usable part of the
// screen, and at least 2.
int initial_scale(int usable_width, int usable_height);

}  // namespace platform
