#include "platform/window/scaled_picture.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The side of the square tiles of source pixels that are compared and scaled again as a whole:
// small enough that a curve across the graph touches a few of them, large enough that the
// rectangles they make stay few.
constexpr int kTile = 16;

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

// The target range [from, to) whose taps read a source pixel in [first, last); the taps' `first`
// and `second` never decrease along the axis, and `second` is never below `first`.
void affected(const std::vector<ScalingTap>& taps, int first, int last, int& from, int& to) {
  from = static_cast<int>(
      std::partition_point(taps.begin(), taps.end(),
                           [&](const ScalingTap& tap) { return tap.second < first; }) -
      taps.begin());
  to = static_cast<int>(
      std::partition_point(taps.begin() + from, taps.end(),
                           [&](const ScalingTap& tap) { return tap.first < last; }) -
      taps.begin());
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

std::uint32_t scaled_pixel(const Image& source, const ScalingTap& x, const ScalingTap& y) {
  const std::uint32_t upper =
      mix(source.at(x.first, y.first), source.at(x.second, y.first), x.weight);
  if (y.weight == 0) return upper;
  return mix(upper, mix(source.at(x.first, y.second), source.at(x.second, y.second), x.weight),
             y.weight);
}

PixelRect ScaledPicture::update(const Image& source, int width, int height) {
  changed_.clear();
  if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) {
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
    changed_.push_back({0, 0, width, height});
    scale(source, changed_.front());
    source_ = source;
    return changed_.front();
  }

  find_changed_tiles(source);
  int left = width, top = height, right = 0, bottom = 0;
  for (const TileRun& run : runs_) {
    int x0, x1, y0, y1;
    affected(x_taps_, run.box.left, run.box.right, x0, x1);
    affected(y_taps_, run.box.top, run.box.bottom, y0, y1);
    if (x1 <= x0 || y1 <= y0) continue;  // read by no target pixel (a picture scaled down)
    changed_.push_back({x0, y0, x1 - x0, y1 - y0});
    scale(source, changed_.back());
    left = std::min(left, x0);
    top = std::min(top, y0);
    right = std::max(right, x1);
    bottom = std::max(bottom, y1);
  }
  source_ = source;
  if (changed_.empty()) return {};
  return {left, top, right - left, bottom - top};
}

void ScaledPicture::ChangedBox::add(const ChangedBox& other) {
  if (other.right == 0) return;
  if (right == 0) {
    *this = other;
    return;
  }
  left = std::min(left, other.left);
  top = std::min(top, other.top);
  right = std::max(right, other.right);
  bottom = std::max(bottom, other.bottom);
}

// The runs of changed tiles, band of rows by band, a run joined to the one just above it when it
// spans the same tiles; each with the box of the pixels that changed in it.
void ScaledPicture::find_changed_tiles(const Image& source) {
  runs_.clear();
  const int columns = (source.width + kTile - 1) / kTile;
  band_tiles_.resize(static_cast<std::size_t>(columns));
  const auto width = static_cast<std::size_t>(source.width);
  for (int band = 0; band < source.height; band += kTile) {
    const int band_end = std::min(band + kTile, source.height);
    std::fill(band_tiles_.begin(), band_tiles_.end(), ChangedBox{});
    bool any = false;
    for (int y = band; y < band_end; ++y) {
      const std::uint32_t* now = source.rgb.data() + static_cast<std::size_t>(y) * width;
      const std::uint32_t* before = source_.rgb.data() + static_cast<std::size_t>(y) * width;
      if (std::memcmp(now, before, width * sizeof *now) == 0) continue;
      for (int column = 0; column < columns; ++column) {
        int x = column * kTile, end = std::min(x + kTile, source.width);
        if (std::memcmp(now + x, before + x, static_cast<std::size_t>(end - x) * sizeof *now) == 0)
          continue;
        while (now[x] == before[x]) ++x;
        while (now[end - 1] == before[end - 1]) --end;
        band_tiles_[static_cast<std::size_t>(column)].add({x, y, end, y + 1});
        any = true;
      }
    }
    if (!any) continue;
    for (int column = 0; column < columns;) {
      if (band_tiles_[static_cast<std::size_t>(column)].right == 0) {
        ++column;
        continue;
      }
      TileRun run{column, column, band_end, {}};
      while (run.end_column < columns &&
             band_tiles_[static_cast<std::size_t>(run.end_column)].right != 0)
        run.box.add(band_tiles_[static_cast<std::size_t>(run.end_column++)]);
      const auto above = std::find_if(runs_.rbegin(), runs_.rend(), [&](const TileRun& other) {
        return other.end_row == band && other.first_column == run.first_column &&
               other.end_column == run.end_column;
      });
      if (above != runs_.rend()) {
        above->box.add(run.box);
        above->end_row = band_end;
      } else {
        runs_.push_back(run);
      }
      column = run.end_column;
    }
  }
}

// Each source row that the target rows read is scaled across once; a target row is then a copy
// of one of them or, at the blended edge between two, a blend of both.
void ScaledPicture::scale(const Image& source, const PixelRect& target) {
  const auto w = static_cast<std::size_t>(target.w);
  if (across_.size() < 2 * w) across_.resize(2 * w);
  int held[2] = {-1, -1};  // the source row in each half of across_
  const auto source_width = static_cast<std::size_t>(source.width);
  const ScalingTap* x_taps = x_taps_.data() + target.x;
  const auto across = [&](int row) {
    const int half = row & 1;  // a target row reads rows r and r + 1 at most: never one half
    std::uint32_t* out = across_.data() + static_cast<std::size_t>(half) * w;
    if (held[half] != row) {
      const std::uint32_t* in = source.rgb.data() + static_cast<std::size_t>(row) * source_width;
      for (std::size_t x = 0; x < w; ++x)
        out[x] = mix(in[x_taps[x].first], in[x_taps[x].second], x_taps[x].weight);
      held[half] = row;
    }
    return static_cast<const std::uint32_t*>(out);
  };
  for (int y = target.y; y < target.y + target.h; ++y) {
    const ScalingTap& tap = y_taps_[static_cast<std::size_t>(y)];
    std::uint32_t* out = pixels_.data() +
                         static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(target.x);
    const std::uint32_t* upper = across(tap.first);
    if (tap.weight == 0) {
      std::memcpy(out, upper, w * sizeof *out);
      continue;
    }
    const std::uint32_t* lower = across(tap.second);
    for (std::size_t x = 0; x < w; ++x) out[x] = mix(upper[x], lower[x], tap.weight);
  }
}

}  // namespace platform
