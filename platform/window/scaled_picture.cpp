/*
 * Scales a picture to a given size and, on later calls, redraws only what a change can reach. For
 * each axis a table of taps names the two source pixels and the weight behind each target pixel.
 * An update compares the source with the copy kept from the last call, maps the box of changes
 * through both tables and rescales that part; the tables and the copy hold for one pair of sizes,
 * so a new size rebuilds everything.
 */
#include "platform/window/scaled_picture.h"

#include <algorithm>

namespace platform {

namespace {

// p and q mixed, q's share w / 256 (0..256), each channel on its own.
std::uint32_t mix(std::uint32_t p, std::uint32_t q, int w) {
  if (w == 0 || p == q) return p;
  const auto share = static_cast<std::uint32_t>(w), rest = 256 - share;
  // Red and blue share one multiplication: the empty byte between them takes blue's product, and
  // red's, at most 0xFF0000 * 256, still fits in 32 bits.
  const std::uint32_t red_blue = ((p & 0xFF00FF) * rest + (q & 0xFF00FF) * share) >> 8;
  const std::uint32_t green = ((p & 0x00FF00) * rest + (q & 0x00FF00) * share) >> 8;
  return (red_blue & 0xFF00FF) | (green & 0x00FF00);
}

// The target range [from, to) whose taps read a source pixel in [first, last).
void affected(const std::vector<ScalingTap>& taps, int first, int last, int& from, int& to) {
  // The taps never step backwards along the axis, so trimming both ends is enough to find the
  // range.
  from = 0;
  while (from < static_cast<int>(taps.size()) &&
         std::max(taps[static_cast<std::size_t>(from)].first,
                  taps[static_cast<std::size_t>(from)].second) < first)
    ++from;
  to = static_cast<int>(taps.size());
  while (to > from && std::min(taps[static_cast<std::size_t>(to - 1)].first,
                               taps[static_cast<std::size_t>(to - 1)].second) >= last)
    --to;
}

}  // namespace

std::vector<ScalingTap> scaling_taps(int source, int target) {
  std::vector<ScalingTap> taps;
  if (source <= 0 || target <= 0) return taps;
  taps.resize(static_cast<std::size_t>(target));
  // Enlarged by e to P = source * e >= target pixels, then sampled linearly at the centre of each
  // target pixel: u = (t + 1/2) * P / target - 1/2, in integers over 2 * target.
  const long long e = std::max(1, (target + source - 1) / source);
  // Source 2 to target 3 gives e = 2 and 4 enlarged pixels: targets 0 and 2 copy source 0 and 1,
  // and target 1 has numerator 9, fraction 3 of 6, so weight 128, an even mix.
  const long long enlarged = source * e, twice = 2LL * target;
  for (int t = 0; t < target; ++t) {
    const long long numerator = (2LL * t + 1) * enlarged - target;  // >= 0 since P >= target
    const long long p0 = numerator / twice;
    const long long fraction = numerator % twice;
    const long long p1 = std::min(p0 + 1, enlarged - 1);
    ScalingTap& tap = taps[static_cast<std::size_t>(t)];
    tap.first = static_cast<int>(p0 / e);
    tap.second = static_cast<int>(p1 / e);
    tap.weight = tap.first == tap.second ? 0 : static_cast<int>((fraction * 256 + target) / twice);
    // A weight rounded to 0 drops the second pixel, so a change there does not widen the affected
    // range.
    if (tap.weight == 0) tap.second = tap.first;
  }
  return taps;
}

PixelRect ScaledPicture::update(const Image& source, int width, int height) {
  if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) {
    // Zero sizes make the next valid call take the full rebuild below.
    width_ = height_ = 0;
    pixels_.clear();
    source_ = {};
    return {};
  }
  if (width != width_ || height != height_ || source.width != source_.width ||
      source.height != source_.height) {
    width_ = width;
    height_ = height;
    x_taps_ = scaling_taps(source.width, width);
    y_taps_ = scaling_taps(source.height, height);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    scale(source, 0, width, 0, height);
    source_ = source;
    return {0, 0, width, height};
  }

  // The box of source pixels that changed.
  int top = source.height, bottom = 0, left = source.width, right = 0;
  for (int y = 0; y < source.height; ++y) {
    const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width);
    const auto* now = source.rgb.data() + row;
    const auto* before = source_.rgb.data() + row;
    if (std::equal(now, now + source.width, before)) continue;
    top = std::min(top, y);
    bottom = y + 1;
    // The row is known to differ, so both scans stop inside it without a bounds check.
    int x = 0;
    while (now[x] == before[x]) ++x;
    left = std::min(left, x);
    int end = source.width;
    while (now[end - 1] == before[end - 1]) --end;
    right = std::max(right, end);
  }
  if (bottom == 0) return {};

  int x0, x1, y0, y1;
  affected(x_taps_, left, right, x0, x1);
  affected(y_taps_, top, bottom, y0, y1);
  scale(source, x0, x1, y0, y1);
  source_ = source;
  // When shrinking, a changed pixel that no tap reads can leave this box with no width or height.
  return {x0, y0, x1 - x0, y1 - y0};
}

void ScaledPicture::scale(const Image& source, int x0, int x1, int y0, int y1) {
  const auto width = static_cast<std::size_t>(source.width);
  for (int y = y0; y < y1; ++y) {
    const ScalingTap& ty = y_taps_[static_cast<std::size_t>(y)];
    const std::uint32_t* upper = source.rgb.data() + static_cast<std::size_t>(ty.first) * width;
    const std::uint32_t* lower = source.rgb.data() + static_cast<std::size_t>(ty.second) * width;
    std::uint32_t* out =
        pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    for (int x = x0; x < x1; ++x) {
      const ScalingTap& tx = x_taps_[static_cast<std::size_t>(x)];
      const std::uint32_t top = mix(upper[tx.first], upper[tx.second], tx.weight);
      // Weight 0 needs no lower row, which saves two mixes.
      out[x] = ty.weight == 0
                   ? top
                   : mix(top, mix(lower[tx.first], lower[tx.second], tx.weight), ty.weight);
    }
  }
}

}  // namespace platform
