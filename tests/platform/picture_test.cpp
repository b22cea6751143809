/*
 * Renders an adapter's screen to an RGB image and compares single pixels with what the VGA font
 * and palette give. A test sets cells, mode, cursor or graph pixels on its own adapter, calls
 * render_picture with options, and works out by hand where a cell must land. Rows and columns
 * count from 1 and pixels from 0, so the cell at row r, column c starts at x = (c - 1) * cell
 * width, y = (r - 1) * 16.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/font.h"
#include "platform/palette.h"

namespace {

using platform::Adapter;
using platform::Image;
using platform::kVgaPalette;
using platform::PictureOptions;
using platform::render_picture;

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

using platform::cell_index;
using platform::make_cell;

bool glyph_bit(std::uint8_t code, int line, int x) {
  // The high bit is the leftmost pixel: x = 0 tests 0x80 and x = 7 tests 0x01. An x of 8 would
  // shift the mask to 0, so a ninth column needs its own rule.
  return platform::vga_font()[code][static_cast<std::size_t>(line)] & (0x80 >> x);
}

// Compares the 8 x 16 cell whose top-left pixel is (left, top) with the font glyph of `code`.
void expect_glyph(const Image& image, int left, int top, std::uint8_t code, std::uint32_t fg,
                  std::uint32_t bg) {
  // A failed ASSERT leaves only this helper, at the first wrong pixel; the calling test goes on.
  for (int line = 0; line < 16; ++line)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(image.at(left + x, top + line), glyph_bit(code, line, x) ? fg : bg)
          << "code " << int{code} << " line " << line << " x " << x;
}

// gtest builds the fixture anew for each test, so cells, mode and cursor set by one test do not
// reach the next.
struct Fixture : ::testing::Test {
  std::unique_ptr<Adapter> adapter = std::make_unique<Adapter>();
};

using PictureText = Fixture;

TEST_F(PictureText, SizesFollowTheCellWidthAndTheMode) {
  Image eight = render_picture(*adapter);
  EXPECT_EQ(eight.width, 640);
  EXPECT_EQ(eight.height, 400);
  EXPECT_EQ(eight.rgb.size(), 640u * 400u);
  // 80 columns of 9 pixels give 720; the 25 rows of 16 lines stay 400 high.
  Image nine = render_picture(*adapter, {.cell_width = 9});
  EXPECT_EQ(nine.width, 720);
  EXPECT_EQ(nine.height, 400);
  adapter->set_mode(platform::Adapter::kGraphicsMode);
  // Graphics mode has its own size, so the requested cell width of 9 must not widen it.
  Image graphics = render_picture(*adapter, {.cell_width = 9});
  EXPECT_EQ(graphics.width, 640);
  EXPECT_EQ(graphics.height, 480);
}

TEST_F(PictureText, AttributeGivesColoursAndBlinkHidesTheCharacter) {
  struct Case {
    std::uint8_t attr;
    bool blink_visible;
    std::uint32_t fg, bg;
    bool hidden;
  };
  // Bit 7 of the attribute blinks, bits 4-6 are the background and bits 0-3 the foreground: 0x9E
  // is blinking, background 1, foreground 14.
  const Case cases[] = {
      {0x1E, true, kVgaPalette[14], kVgaPalette[1], false},   // yellow on blue
      {0x70, true, kVgaPalette[0], kVgaPalette[7], false},    // black on light grey
      {0x9E, true, kVgaPalette[14], kVgaPalette[1], false},   // blinking, shown phase
      {0x9E, false, kVgaPalette[14], kVgaPalette[1], true},   // blinking, hidden phase
      {0x4F, false, kVgaPalette[15], kVgaPalette[4], false},  // not blinking: always shown
      {0xF0, true, kVgaPalette[0], kVgaPalette[7], false},    // background uses bits 4-6 only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "attr " << int{c.attr});
    adapter->set_cell(cell_index(3, 5), make_cell('A', c.attr));
    Image image = render_picture(*adapter, {.blink_visible = c.blink_visible});
    // Cell (3, 5) starts at pixel (32, 32). In the hidden phase a blank glyph is expected, so the
    // background must still fill the cell.
    expect_glyph(image, 4 * 8, 2 * 16, c.hidden ? ' ' : 'A', c.fg, c.bg);
  }
  // The neighbours are untouched blanks, light grey on black.
  Image image = render_picture(*adapter);
  expect_glyph(image, 5 * 8, 2 * 16, ' ', kVgaPalette[7], kBlack);
}

TEST_F(PictureText, NinthColumnRepeatsTheEighthOnlyForLineCharacters) {
  const std::uint8_t attr = 0x0F;  // white on black
  struct Case {
    std::uint8_t code;
    bool repeats;
  };
  // 0xC0 to 0xDF repeat their last column; 0xBF and 0xE0 lie just outside that range on either
  // side.
  for (Case c : {Case{0xC4, true}, Case{0xDB, true}, Case{0xDF, true}, Case{0xC0, true},
                 Case{0xBF, false}, Case{0xE0, false}, Case{'A', false}}) {
    SCOPED_TRACE(::testing::Message() << "code " << int{c.code});
    adapter->set_cell(cell_index(1, 2), make_cell(c.code, attr));
    Image image = render_picture(*adapter, {.cell_width = 9});
    for (int line = 0; line < 16; ++line) {
      for (int x = 0; x < 8; ++x)
        ASSERT_EQ(image.at(9 + x, line), glyph_bit(c.code, line, x) ? kWhite : kBlack);
      // Column 9 copies glyph column 7 line by line, so it stays background wherever that bit is
      // clear.
      bool ninth = c.repeats && glyph_bit(c.code, line, 7);
      ASSERT_EQ(image.at(9 + 8, line), ninth ? kWhite : kBlack) << "line " << line;
    }
  }
}

TEST_F(PictureText, CursorIsAnUnderlineInTheForegroundWhenShownAndVisible) {
  adapter->set_cell(cell_index(25, 80), make_cell('A', 0x1E));
  adapter->cursor = {25, 80, true};
  Image image = render_picture(*adapter, {.show_cursor = true});
  const int left = 79 * 8, top = 24 * 16;
  for (int line = 0; line < 16; ++line)
    for (int x = 0; x < 8; ++x) {
      bool on = line >= 14 || glyph_bit('A', line, x);
      ASSERT_EQ(image.at(left + x, top + line), on ? kVgaPalette[14] : kVgaPalette[1]);
    }
  // Not drawn when the picture leaves it out or the program hid it.
  expect_glyph(render_picture(*adapter), left, top, 'A', kVgaPalette[14], kVgaPalette[1]);
  adapter->cursor.visible = false;
  expect_glyph(render_picture(*adapter, {.show_cursor = true}), left, top, 'A', kVgaPalette[14],
               kVgaPalette[1]);
}

using PictureGraphics = Fixture;

TEST_F(PictureGraphics, PixelsUseTheGraphicsPaletteAndChangedCellsAreDrawnOver) {
  adapter->set_cell(cell_index(2, 2), make_cell('X', 0x07));  // on the text page before the graph
  adapter->set_mode(platform::Adapter::kGraphicsMode);
  adapter->set_graphics_palette({0x000080, 0xFFFF00});
  adapter->set_pixel(0, 0, 1);
  adapter->set_pixel(639, 479, 1);
  adapter->set_pixel(8, 16, 1);  // inside cell (2, 2): unchanged cells do not cover the graph
  // This cell changes after the switch to graphics, so it is drawn with its background over the
  // graph; 'X' was set before the switch and is not.
  adapter->set_cell(cell_index(25, 80), make_cell('B', 0x4F));  // a window opened over the graph
  Image image = render_picture(*adapter);
  EXPECT_EQ(image.at(0, 0), 0xFFFF00u);
  EXPECT_EQ(image.at(639, 479), 0xFFFF00u);
  EXPECT_EQ(image.at(1, 0), 0x000080u);
  EXPECT_EQ(image.at(8, 16), 0xFFFF00u);
  EXPECT_EQ(image.at(9, 16), 0x000080u);
  expect_glyph(image, 79 * 8, 24 * 16, 'B', kVgaPalette[15], kVgaPalette[4]);
  EXPECT_EQ(image.at(639, 400), 0x000080u);  // below the text page the graph shows
}

}  // namespace
