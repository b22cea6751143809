// The graph as a picture for terminals with pixel graphics: the bytes sent decode back to the very
// pixels and colours of the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sixel.h>
#include <zlib.h>

#include "platform/terminal/kitty_image.h"
#include "platform/terminal/sixel_image.h"

namespace platform {
namespace {

// A picture of the graph's kind: a background, a curve colour and a window in text colours.
Image test_picture(int width, int height) {
  Image image{width, height,
              std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), 0x555555)};
  for (int x = 0; x < width; ++x)
    image.rgb[static_cast<std::size_t>((x * 7 % height) * width + x)] = 0xFFFFFF;
  for (int y = 2; y < 6; ++y)
    for (int x = 3; x < 9; ++x) image.rgb[static_cast<std::size_t>(y * width + x)] = 0xAA5500;
  return image;
}

TEST(GraphImage, SixelDecodesToTheSamePixels) {
  Image picture = test_picture(64, 48);
  std::string sixel = encode_sixel(picture);
  ASSERT_EQ(sixel.substr(0, 2), "\x1bP");
  ASSERT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0, height = 0, colours = 0;
  ASSERT_TRUE(SIXEL_SUCCEEDED(sixel_decode_raw(reinterpret_cast<unsigned char*>(sixel.data()),
                                               static_cast<int>(sixel.size()), &pixels, &width,
                                               &height, &palette, &colours, nullptr)));
  ASSERT_EQ(width, picture.width);
  ASSERT_EQ(height, picture.height);
  // Sixel gives colours in whole percent, so a channel may come back one or two steps off.
  int differing = 0;
  for (int i = 0; i < width * height; ++i) {
    const unsigned char* rgb = palette + 3 * pixels[i];
    std::uint32_t wanted = picture.rgb[static_cast<std::size_t>(i)];
    for (int channel = 0; channel < 3; ++channel)
      differing +=
          std::abs(rgb[channel] - static_cast<int>((wanted >> (16 - 8 * channel)) & 0xFF)) > 2;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(colours, 3);
  free(pixels);
  free(palette);
}

TEST(GraphImage, SixelIsScaledDownOnlyWhenItDoesNotFit) {
  Image picture = test_picture(640, 480);
  EXPECT_EQ(fit_image(picture, 800, 500).width, 640);
  Image smaller = fit_image(picture, 640, 400);  // 80 x 25 cells of 8 x 16 pixels
  EXPECT_EQ(smaller.width, 533);
  EXPECT_EQ(smaller.height, 400);
  EXPECT_EQ(smaller.at(0, 0), picture.at(0, 0));
}

TEST(GraphImage, SixelKeepsOffTheLastRowOfATerminalOfOnly25Rows) {
  struct Case {
    int columns, rows, pixel_width, pixel_height, width, height;
  };
  const Case cases[] = {
      {80, 25, 800, 500, 800, 480},    // 10 x 20 cells: the picture fits in 24 rows as it is
      {80, 25, 640, 400, 640, 384},    // 8 x 16 cells: scaled into 24 rows
      {80, 26, 640, 416, 640, 400},    // a row below the page: all 25 rows
      {120, 40, 1200, 800, 800, 500},  // the page's 80 x 25 cells at the top left
      {80, 25, 0, 0, 0, 0},            // the terminal does not say its pixels
  };
  for (const Case& test : cases) {
    SixelArea area = sixel_area(test.columns, test.rows, test.pixel_width, test.pixel_height);
    EXPECT_EQ(std::pair(area.width, area.height), std::pair(test.width, test.height))
        << test.columns << " x " << test.rows;
  }
}

TEST(GraphImage, KittyChunksInflateToTheRgbPixels) {
  Image picture = test_picture(640, 480);
  std::uint32_t noise = 1;  // enough disorder that the compressed picture needs many chunks
  for (std::size_t i = 0; i < picture.rgb.size(); i += 97)
    picture.rgb[i] = (noise = noise * 1103515245 + 12345) & 0xFFFFFF;
  std::string kitty = encode_kitty(picture, 0, 25);
  // The control keys come with the first chunk; every chunk is an APC string of at most 4096.
  ASSERT_EQ(kitty.find("\x1b_Ga=T,f=24,o=z,q=2,C=1,s=640,v=480,r=25,m="), 0u);
  std::string payload;
  std::size_t chunks = 0;
  bool last_seen = false;
  for (std::size_t pos = 0; pos < kitty.size();) {
    ASSERT_EQ(kitty.compare(pos, 3, "\x1b_G"), 0);
    std::size_t end = kitty.find("\x1b\\", pos);
    std::size_t semicolon = kitty.find(';', pos);
    std::string control = kitty.substr(pos + 3, semicolon - pos - 3);
    std::string data = kitty.substr(semicolon + 1, end - semicolon - 1);
    EXPECT_LE(data.size(), 4096u);
    EXPECT_FALSE(last_seen);
    last_seen = control.ends_with("m=0");
    payload += data;
    ++chunks;
    pos = end + 2;
  }
  EXPECT_TRUE(last_seen);
  EXPECT_GT(chunks, 1u);
  // Base64, then zlib.
  std::vector<unsigned char> packed;
  unsigned bits = 0;
  int count = 0;
  for (char c : payload) {
    if (c == '=') break;
    std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    bits = bits << 6 | static_cast<unsigned>(digits.find(c));
    if ((count += 6) >= 8) {
      count -= 8;
      packed.push_back(static_cast<unsigned char>(bits >> count));
    }
  }
  std::vector<unsigned char> raw(picture.rgb.size() * 3);
  uLongf size = static_cast<uLongf>(raw.size());
  ASSERT_EQ(uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
  ASSERT_EQ(size, raw.size());
  for (std::size_t i = 0; i < picture.rgb.size(); ++i)
    ASSERT_EQ(static_cast<std::uint32_t>(raw[3 * i] << 16 | raw[3 * i + 1] << 8 | raw[3 * i + 2]),
              picture.rgb[i])
        << i;
}

}  // namespace
}  // namespace platform
