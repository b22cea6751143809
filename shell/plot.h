// A plot on the graphics screen in the programs' style: a rectangle of the screen in which the
// curves are drawn and cut off at its edges, with axes and ticks, a dotted grid, labels at text
// positions, solid and dotted polylines. Coordinates are pixels, x to the right and y downwards;
// what a value is in pixels is the caller's scale. Two panels on one screen are two plots, each
// with its own rectangle.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "toolkit/console.h"

namespace shell {

// The graphs' colours: the drawing colour over the background, as mode 11 shows them.
inline constexpr int kPlotColour = 1;
inline constexpr int kPlotBackground = 8;

// Switches to the graphics screen in the graphs' colours, empty.
void OpenGraphicsScreen(toolkit::Console& console);

struct PlotPoint {
  double x = 0;
  double y = 0;
};

// `count` pixel positions from `first`, `step` apart: where grid lines and ticks stand.
std::vector<int> Ladder(int first, int step, int count);

// The text row and column (1-based) of a pixel of the graphics screen, whose cells are 8 x 16.
inline int TextRowOf(int y) {
  return y / 16 + 1;
}
inline int TextColumnOf(int x) {
  return x / 8 + 1;
}

class Plot {
 public:
  // `area`: where the polylines are drawn. Axes, ticks, the grid and labels go where they are
  // told, inside it or not.
  Plot(toolkit::Console& console, const toolkit::PixelRect& area)
      : console_(console), area_(area) {}

  const toolkit::PixelRect& area() const { return area_; }

  // A solid straight line, an axis.
  void Line(PlotPoint from, PlotPoint to);
  // At each x a solid vertical line from y_from to y_to: the ticks of a horizontal axis.
  void TicksAtX(std::span<const int> xs, int y_from, int y_to);
  // At each y a solid horizontal line from x_from to x_to: the ticks of a vertical axis.
  void TicksAtY(std::span<const int> ys, int x_from, int x_to);
  // At each x a vertical line of dots from y_from, `spacing` pixels apart, as far as y_to.
  void DottedVerticals(std::span<const int> xs, int y_from, int y_to, int spacing);
  // At each y a horizontal line of dots from x_from, `spacing` pixels apart, as far as x_to.
  void DottedHorizontals(std::span<const int> ys, int x_from, int x_to, int spacing);
  // `text` at a text position (row 1..30, column 1..80) in the current colours; a text that
  // would run past column 80 is moved left to end there (and cut to 80 characters).
  void Label(int row, int col, std::string_view text);

  // The points joined by straight lines, the first one lit even when alone; of each line only
  // the pixels inside the area are drawn (the same pixels the line has on the whole screen).
  void Polyline(std::span<const PlotPoint> points);
  // The same path as dots `spacing` pixels apart along the longer axis of each line, counted on
  // from one line to the next, from a dot on the first point; only the dots inside the area.
  void DottedPolyline(std::span<const PlotPoint> points, int spacing);

 private:
  toolkit::Console& console_;
  toolkit::PixelRect area_;
};

}  // namespace shell
