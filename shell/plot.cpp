#include "shell/plot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace shell {

namespace {

// Narrows the console's drawing to a rectangle for as long as it lives.
class ClipTo {
 public:
  ClipTo(toolkit::Console& console, const toolkit::PixelRect& area)
      : console_(console), saved_(console.Clip()) {
    console.SetClip(area);
  }
  ~ClipTo() { console_.SetClip(saved_); }
  ClipTo(const ClipTo&) = delete;
  ClipTo& operator=(const ClipTo&) = delete;

 private:
  toolkit::Console& console_;
  toolkit::PixelRect saved_;
};

// The shares [enter, leave] of the line from (x, y) by (dx, dy) that lie within a pixel of the
// area (enter > leave: none).
std::pair<double, double> StretchNear(double x, double y, double dx, double dy,
                                      const toolkit::PixelRect& area) {
  double enter = 0, leave = 1;
  const std::pair<double, double> sides[] = {{-dx, x - (area.left - 1)},
                                             {dx, area.right + 1 - x},
                                             {-dy, y - (area.top - 1)},
                                             {dy, area.bottom + 1 - y}};
  for (const auto& [p, q] : sides) {
    if (p == 0) {
      if (q < 0) return {1, 0};
    } else if (p < 0) {
      enter = std::max(enter, q / p);
    } else {
      leave = std::min(leave, q / p);
    }
  }
  return {enter, leave};
}

}  // namespace

void OpenGraphicsScreen(toolkit::Console& console) {
  console.SetScreenMode(11);
  console.SetColors(kPlotColour, kPlotBackground);
}

std::vector<int> Ladder(int first, int step, int count) {
  std::vector<int> positions;
  for (int k = 0; k < count; ++k) positions.push_back(first + k * step);
  return positions;
}

void Plot::Line(PlotPoint from, PlotPoint to) {
  console_.DrawLine(from.x, from.y, to.x, to.y);
}

void Plot::TicksAtX(std::span<const int> xs, int y_from, int y_to) {
  for (int x : xs) console_.DrawLine(x, y_from, x, y_to);
}

void Plot::TicksAtY(std::span<const int> ys, int x_from, int x_to) {
  for (int y : ys) console_.DrawLine(x_from, y, x_to, y);
}

void Plot::DottedVerticals(std::span<const int> xs, int y_from, int y_to, int spacing) {
  spacing = std::max(spacing, 1);
  for (int x : xs)
    for (int y = y_from; y <= y_to; y += spacing) console_.SetPixel(x, y);
}

void Plot::DottedHorizontals(std::span<const int> ys, int x_from, int x_to, int spacing) {
  spacing = std::max(spacing, 1);
  for (int y : ys)
    for (int x = x_from; x <= x_to; x += spacing) console_.SetPixel(x, y);
}

void Plot::Label(int row, int col, std::string_view text) {
  text = text.substr(0, 80);
  console_.Locate(row, std::clamp(col, 1, 81 - static_cast<int>(text.size())));
  console_.WriteText(text);
}

void Plot::Polyline(std::span<const PlotPoint> points) {
  if (points.empty()) return;
  const ClipTo clip(console_, area_);
  console_.SetPixel(points.front().x, points.front().y);
  for (const PlotPoint& point : points.subspan(1)) console_.DrawLineTo(point.x, point.y);
}

void Plot::DottedPolyline(std::span<const PlotPoint> points, int spacing) {
  if (points.empty()) return;
  spacing = std::max(spacing, 1);
  const ClipTo clip(console_, area_);
  if (points.size() == 1) console_.SetPixel(points.front().x, points.front().y);
  double next = 0;  // how far along the next line its first dot stands
  for (std::size_t k = 1; k < points.size(); ++k) {
    const double ax = std::nearbyint(points[k - 1].x), ay = std::nearbyint(points[k - 1].y);
    const double dx = std::nearbyint(points[k].x) - ax, dy = std::nearbyint(points[k].y) - ay;
    const double length = std::max(std::fabs(dx), std::fabs(dy));
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(length)) continue;
    // Only the stretch of the line near the area is walked, so a line of any length costs at
    // most the area's size.
    const auto [enter, leave] = StretchNear(ax, ay, dx, dy, area_);
    if (length >= next) {
      const double first =
          next + std::max(0.0, std::ceil((enter * length - next) / spacing)) * spacing;
      const double last = std::min(length, leave * length);
      // At most as many dots as the area is wide or high, however large the numbers.
      const double dots = std::min(
          std::floor((last - first) / spacing) + 1,
          static_cast<double>(std::max(area_.right - area_.left, area_.bottom - area_.top) + 3));
      for (int n = 0; n < dots; ++n) {
        const double along = first + n * spacing;
        const double share = length > 0 ? along / length : 0;
        console_.SetPixel(ax + dx * share, ay + dy * share);
      }
      next += (std::floor((length - next) / spacing) + 1) * spacing;
    }
    next -= length;
  }
}

}  // namespace shell
