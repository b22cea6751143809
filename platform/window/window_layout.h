// Where the picture stands in the window, and how large the window first opens.
//
// The PC's monitor showed every mode on one 4:3 raster, so by default the picture fills the
// largest 4:3 area of the window, centred, the rest black: the 720 x 400 text and the 640 x 480
// graph alike, each stretched as the monitor stretched it. With square pixels each picture is
// instead shown at the largest whole multiple of its own size that fits (and scaled down, keeping
// its shape, in a window too small for it). scaled_picture.h tells how the picture is scaled.
#pragma once

#include "platform/frontend_choices.h"

namespace platform {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
  int w = 0, h = 0;
  bool operator==(const PixelSize&) const = default;
};

// The area of a source_width x source_height picture in an output of width x height pixels.
PixelRect picture_area(int width, int height, int source_width, int source_height, Aspect aspect);

// The largest window (inside its decorations) that holds both pictures as `picture_area` shows
// them and fits `available`: at 4:3 the largest 4:3 area; with square pixels the largest whole
// multiple of 720 x 480 (the widest text and the highest graph), or a smaller 3:2 window where
// not even one fits.
PixelSize window_size(PixelSize available, Aspect aspect);

}  // namespace platform
