// Where the picture stands in the window. The PC's monitor showed every mode on one 4:3 raster, so
// the picture always fills a 4:3 area: an integer multiple of 640 x 480 (where the window has room
// for one), centred, the rest black. The 640 x 480 graphics screen is then scaled by a whole
// number; the 720 x 400 text picture, whose pixels were not square, is first enlarged by whole
// numbers to at least the area's size and then smoothed down to it, so that its glyphs stay sharp.
#pragma once

namespace platform {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// The 4:3 area of the picture in an output of width x height pixels.
Rect picture_area(int width, int height);

// The window's initial scale: the largest multiple of 640 x 480 that fits the usable part of the
// screen, and at least 2.
int initial_scale(int usable_width, int usable_height);

// Whole-number enlargement of a picture of picture_width x picture_height to cover `area`.
struct Enlargement {
  int x = 1, y = 1;
  bool exact = false;  // the area is exactly the enlarged picture: no smoothing needed
  bool operator==(const Enlargement&) const = default;
};
Enlargement enlargement_for(int picture_width, int picture_height, const Rect& area);

}  // namespace platform
