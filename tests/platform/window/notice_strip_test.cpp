// The window's notice over the picture: the adapter's font on the palette's blue, its end kept
// where it is too long, and a '?' for what the font lacks.
#include "platform/window/notice_strip.h"

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/palette.h"

namespace platform {
namespace {

// Whether cell `column` of the strip shows the glyph of CP866 code `code`.
bool shows(const Image& strip, int column, unsigned char code) {
  const Glyph& glyph = vga_font()[code];
  for (int row = 0; row < 16; ++row)
    for (int bit = 0; bit < 8; ++bit) {
      const bool lit = glyph[static_cast<std::size_t>(row)] & (0x80 >> bit);
      if (strip.at(column * 8 + bit, 4 + row) != (lit ? kVgaPalette[15] : kVgaPalette[1]))
        return false;
    }
  return true;
}

TEST(NoticeStrip, TheLineInTheAdaptersFontWithACellOfMarginEachSide) {
  const Image strip = notice_strip("Снимок: a€", 80);
  ASSERT_EQ(strip.width, (10 + 2) * 8);
  ASSERT_EQ(strip.height, 24);
  EXPECT_TRUE(shows(strip, 1, 0x91)) << "С";
  EXPECT_TRUE(shows(strip, 7, ':'));
  EXPECT_TRUE(shows(strip, 9, 'a'));
  EXPECT_TRUE(shows(strip, 10, '?')) << "no euro sign in the font";
  for (int x = 0; x < strip.width; ++x)
    for (int y : {0, 3, 20, 23}) ASSERT_EQ(strip.at(x, y), kVgaPalette[1]) << x << ", " << y;
  for (int y = 0; y < strip.height; ++y) ASSERT_EQ(strip.at(3, y), kVgaPalette[1]);
}

TEST(NoticeStrip, ALongLineKeepsItsEnd) {
  const Image strip = notice_strip("/a/very/long/directory/signal_synthesis-1.png", 12);
  ASSERT_EQ(strip.width, 12 * 8);
  EXPECT_TRUE(shows(strip, 1, 'e'));  // "esis-1.png"
  EXPECT_TRUE(shows(strip, 5, '-'));
  EXPECT_TRUE(shows(strip, 10, 'g'));
  EXPECT_EQ(notice_strip("", 80).width, 16);
  EXPECT_EQ(notice_strip("abc", 0).width, 16) << "never narrower than its margins";
}

}  // namespace
}  // namespace platform
