/*
 * Checks the VGA font by counting lit pixels and comparing glyphs, without a stored copy of the
 * expected shapes. A glyph is 16 rows of one byte each, and lit() counts the set bits in a range
 * of its columns.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::Glyph;

const Glyph& glyph(int code) {
  return platform::vga_font()[static_cast<std::size_t>(code)];
}

// Both columns are inclusive, and column 0 is the leftmost pixel, held in bit 7; hence the shift
// by 7 - x.
int lit(const Glyph& g, int first_column, int last_column) {
  int count = 0;
  for (auto row : g)
    for (int x = first_column; x <= last_column; ++x) count += (row >> (7 - x)) & 1;
  return count;
}

TEST(VgaFont, BlanksAreEmptyAndEveryOtherCodeHasAGlyph) {
  for (int code = 0; code < 256; ++code) {
    bool blank = code == 0x00 || code == 0x20 || code == 0xFF;
    EXPECT_EQ(lit(glyph(code), 0, 7) == 0, blank) << "code " << code;
  }
}

TEST(VgaFont, BlocksAndLinesFillWhatTheyShould) {
  for (auto row : glyph(0xDB)) EXPECT_EQ(row, 0xFF);  // █
  int full_rows = 0;
  for (auto row : glyph(0xC4)) full_rows += row == 0xFF;  // ─
  EXPECT_EQ(full_rows, 1);
  // Four columns in each of 16 rows are 64 pixels.
  EXPECT_EQ(lit(glyph(0xDD), 0, 3), 4 * 16);  // ▌ fills the left half only
  EXPECT_EQ(lit(glyph(0xDD), 4, 7), 0);
}

TEST(VgaFont, PointersFoundUnderTheirAliasesPointTheRightWay) {
  const Glyph& right = glyph(0x10);  // ►
  const Glyph& left = glyph(0x11);   // ◄
  // A triangle has more pixels on the side of its base, so one pointing right is heavier on the
  // left.
  EXPECT_GT(lit(right, 0, 3), lit(right, 4, 7));
  EXPECT_GT(lit(left, 4, 7), lit(left, 0, 3));
}

TEST(VgaFont, GlyphsDifferWithinEachAlphabet) {
  struct Range {
    int first, last;
  };
  // ASCII; Cyrillic А..п, р..ё; the shades, lines and blocks.
  for (auto [first, last] : {Range{0x21, 0x7E}, Range{0x80, 0xAF}, Range{0xE0, 0xF1},
                             Range{0xB0, 0xDF}, Range{0x01, 0x1F}}) {
    // A new set for each range: glyphs may repeat between alphabets, as Latin A and Cyrillic А
    // look alike, but not within one.
    std::set<Glyph> seen;
    for (int code = first; code <= last; ++code)
      EXPECT_TRUE(seen.insert(glyph(code)).second) << "code " << code << " repeats a glyph";
  }
}

}  // namespace
