// The picture scaled into the window: whole multiples exactly, the text picture sharp, and an
// update only where the picture changed that gives what scaling afresh gives, pixel for pixel
// what each target pixel's taps define.
#include "platform/window/scaled_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/adapter.h"
#include "platform/palette.h"
#include "platform/picture.h"

namespace platform {
namespace {

Image pattern(int width, int height) {
  Image image{width, height, {}};
  image.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < image.rgb.size(); ++i)
    image.rgb[i] = kVgaPalette[(i * 7 + i / static_cast<std::size_t>(width)) % 16];
  return image;
}

std::vector<std::uint32_t> scaled_afresh(const Image& source, int width, int height) {
  ScaledPicture scaled;
  scaled.update(source, width, height);
  return scaled.pixels();
}

TEST(ScaledPicture, WholeMultiplesRepeatEveryPixelWithoutBlending) {
  struct Case {
    int source_width, source_height, width, height;
  };
  for (const Case& c : {Case{640, 480, 1280, 960}, Case{640, 480, 1920, 1440},
                        Case{640, 480, 640, 480}, Case{720, 400, 1440, 1200}}) {
    const Image source = pattern(c.source_width, c.source_height);
    ScaledPicture scaled;
    EXPECT_EQ(scaled.update(source, c.width, c.height), (PixelRect{0, 0, c.width, c.height}));
    const int kx = c.width / c.source_width, ky = c.height / c.source_height;
    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        wrong +=
            scaled.pixels()[static_cast<std::size_t>(y * c.width + x)] != source.at(x / kx, y / ky);
    EXPECT_EQ(wrong, 0) << c.width << " x " << c.height;
  }
}

TEST(ScaledPicture, TextPictureBlendsAtMostOneTargetPixelAtEachEdgeBetweenItsPixels) {
  // 720 x 400 into 1280 x 960: enlarged 2 x 3 to 1440 x 1200, then smoothed down; and a window
  // smaller than the picture.
  for (auto [source, target] : {std::pair{720, 1280}, std::pair{400, 960}, std::pair{720, 640}}) {
    const std::vector<ScalingTap> taps = scaling_taps(source, target);
    ASSERT_EQ(taps.size(), static_cast<std::size_t>(target));
    EXPECT_EQ(taps.front().first, 0);
    EXPECT_EQ(taps.back().second, source - 1);
    int blended = 0;
    for (std::size_t t = 0; t < taps.size(); ++t) {
      const ScalingTap& tap = taps[t];
      ASSERT_TRUE(tap.weight == 0 ? tap.second == tap.first : tap.second == tap.first + 1) << t;
      ASSERT_GE(tap.weight, 0);
      ASSERT_LE(tap.weight, 256);
      if (t == 0) continue;
      const ScalingTap& before = taps[t - 1];
      ASSERT_GE(tap.first, before.first) << t;
      ASSERT_FALSE(tap.weight != 0 && before.weight != 0 && tap.first == before.first)
          << "two blended pixels at one edge, " << t;
      blended += tap.weight != 0;
    }
    EXPECT_LE(blended, source - 1) << source << " -> " << target;
  }
  // Vertically the text picture is mostly sharp rows: 2.4 rows a pixel, at most one blended.
  const std::vector<ScalingTap> rows = scaling_taps(400, 960);
  EXPECT_GE(
      std::count_if(rows.begin(), rows.end(), [](const ScalingTap& t) { return t.weight == 0; }),
      560);
}

TEST(ScaledPicture, UpdatesOnlyWhereThePictureChangedAndMatchesAFreshScaling) {
  Adapter adapter;
  for (int i = 0; i < Adapter::kPageCells; ++i)
    adapter.set_cell(i, platform::make_cell(static_cast<std::uint8_t>(0xB0 + i % 48), 0x1F));
  adapter.cursor = {12, 40, true};
  const PictureOptions with_cursor{.cell_width = 9, .show_cursor = true};
  const PictureOptions without{.cell_width = 9, .show_cursor = false};

  ScaledPicture scaled;
  scaled.update(render_picture(adapter, with_cursor), 1280, 960);
  EXPECT_EQ(scaled.update(render_picture(adapter, with_cursor), 1280, 960), PixelRect{})
      << "nothing changed";

  // The cursor blinks off: only the rows and columns around its cell change.
  const PixelRect changed = scaled.update(render_picture(adapter, without), 1280, 960);
  EXPECT_GT(changed.w, 0);
  EXPECT_LE(changed.w, 9 * 1280 / 720 + 2);
  EXPECT_LE(changed.h, 2 * 960 / 400 + 2);
  EXPECT_EQ(scaled.pixels(), scaled_afresh(render_picture(adapter, without), 1280, 960));

  // A window opened in a corner, then the graphics screen, then a new size.
  adapter.set_cell(0, 0x4EDB);
  adapter.set_cell(Adapter::kPageCells - 1, 0x4EDB);
  scaled.update(render_picture(adapter, without), 1280, 960);
  EXPECT_EQ(scaled.pixels(), scaled_afresh(render_picture(adapter, without), 1280, 960));
  adapter.set_mode(platform::Adapter::kGraphicsMode);
  adapter.set_pixel(639, 479, 1);
  EXPECT_EQ(scaled.update(render_picture(adapter), 1280, 960), (PixelRect{0, 0, 1280, 960}));
  EXPECT_EQ(scaled.update(render_picture(adapter), 1920, 1440), (PixelRect{0, 0, 1920, 1440}));
  EXPECT_EQ(scaled.pixels(), scaled_afresh(render_picture(adapter), 1920, 1440));
}

// Every target pixel from its taps alone, one by one.
std::vector<std::uint32_t> scaled_plainly(const Image& source, int width, int height) {
  const std::vector<ScalingTap> x_taps = scaling_taps(source.width, width);
  const std::vector<ScalingTap> y_taps = scaling_taps(source.height, height);
  std::vector<std::uint32_t> pixels;
  for (const ScalingTap& y : y_taps)
    for (const ScalingTap& x : x_taps) pixels.push_back(scaled_pixel(source, x, y));
  return pixels;
}

TEST(ScaledPicture, RowsScaledOnceAndTilesRescaledGiveThePixelsOfEachPixelsTaps) {
  struct Case {
    int source_width, source_height, width, height;
  };
  // Whole multiples, the 4K area (4.5 x), odd sizes either way, and areas below the picture's.
  const Case sizes[] = {{640, 480, 1280, 960}, {640, 480, 2880, 2160}, {720, 400, 1453, 1091},
                        {640, 480, 1001, 753}, {37, 23, 333, 171},     {640, 480, 479, 359},
                        {720, 400, 320, 240},  {33, 17, 7, 5}};
  struct Damage {
    int x, y, w, h;  // in parts of 64 of the source's size
  };
  // A pixel, a tile's edge, a row, a column, a box across tiles, the last corner, the whole.
  const Damage damages[] = {{0, 0, 1, 1},    {16, 16, 1, 1}, {0, 31, 64, 1}, {45, 0, 1, 64},
                            {10, 20, 30, 9}, {63, 63, 1, 1}, {0, 0, 64, 64}};
  for (const Case& c : sizes) {
    const Image before = pattern(c.source_width, c.source_height);
    ScaledPicture scaled;
    scaled.update(before, c.width, c.height);
    ASSERT_EQ(scaled.pixels(), scaled_plainly(before, c.width, c.height))
        << c.width << " x " << c.height;
    for (const Damage& d : damages) {
      Image after = before;
      const int x0 = d.x * c.source_width / 64, y0 = d.y * c.source_height / 64;
      const int x1 = std::max(x0 + 1, (d.x + d.w) * c.source_width / 64);
      const int y1 = std::max(y0 + 1, (d.y + d.h) * c.source_height / 64);
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          after.rgb[static_cast<std::size_t>(y * c.source_width + x)] =
              kVgaPalette[static_cast<std::size_t>(x + 3 * y) % 16] ^ 0x102030;
      scaled.update(before, c.width, c.height);  // back to the first picture
      const std::vector<std::uint32_t> was = scaled.pixels();
      const PixelRect box = scaled.update(after, c.width, c.height);
      const std::vector<std::uint32_t> plain = scaled_plainly(after, c.width, c.height);
      const std::string where = std::to_string(c.width) + " x " + std::to_string(c.height) +
                                ", damage at " + std::to_string(x0) + ", " + std::to_string(y0);
      ASSERT_EQ(scaled.pixels(), plain) << where;
      // What changed on the screen lies in the rectangles given, and those in the box.
      std::vector<bool> given(plain.size());
      for (const PixelRect& part : scaled.changed()) {
        EXPECT_GE(part.x, box.x) << where;
        EXPECT_GE(part.y, box.y) << where;
        EXPECT_LE(part.x + part.w, box.x + box.w) << where;
        EXPECT_LE(part.y + part.h, box.y + box.h) << where;
        for (int y = part.y; y < part.y + part.h; ++y)
          for (int x = part.x; x < part.x + part.w; ++x)
            given[static_cast<std::size_t>(y * c.width + x)] = true;
      }
      int missed = 0;
      for (std::size_t i = 0; i < plain.size(); ++i) missed += plain[i] != was[i] && !given[i];
      EXPECT_EQ(missed, 0) << where;
    }
  }
}

}  // namespace
}  // namespace platform
