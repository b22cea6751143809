/*
 * Sets up an adapter's screen by hand, writes it out as JSON or PNG, and reads the result back to
 * compare. The JSON tests cover the text page, its attributes, the cursor and, in graphics mode,
 * the pixels. The PNG tests look only at the picture's size and at paths that cannot be written.
 * Each test starts from the fixture's fresh adapter.
 */
#include "platform/files/screen_dump.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/files/png_file.h"
#include "tests/support/json_value.h"
#include "tests/support/run_binary.h"

namespace {

using platform::Adapter;
using test_support::parse_json;

using platform::cell_index;
using platform::make_cell;

struct ScreenDump : ::testing::Test {
  std::unique_ptr<Adapter> adapter = std::make_unique<Adapter>();
};

TEST_F(ScreenDump, TextPageGlyphsAttributesAndCursor) {
  // A quote, a backslash, Cyrillic, a box line, code 0 (a blank) and a PC control glyph.
  const std::uint8_t codes[] = {'"', '\\', 0x84, 0xA0, 0xCD, 0x00, 0x10};
  // Puts the seven codes in columns 74 to 80 of the first row, with attributes 0x1E to 0x24, so
  // every cell differs from its neighbours.
  for (int i = 0; i < 7; ++i)
    adapter->set_cell(cell_index(1, 74 + i),
                      make_cell(codes[i], static_cast<std::uint8_t>(0x1E + i)));
  adapter->set_cell(cell_index(25, 80), make_cell('Z', 0xCF));
  adapter->cursor = {25, 80, false};

  auto dump = parse_json(platform::screen_dump_json(*adapter, true));
  EXPECT_EQ(dump["mode"].number(), 0);
  EXPECT_TRUE(dump["ended"].boolean());
  EXPECT_EQ(dump["cursor"]["row"].number(), 25);
  EXPECT_EQ(dump["cursor"]["col"].number(), 80);
  EXPECT_FALSE(dump["cursor"]["visible"].boolean());
  EXPECT_FALSE(dump.has("pixels"));
  ASSERT_EQ(dump["text"].array().size(), 25u);
  ASSERT_EQ(dump["attr"].array().size(), 25u);
  // 73 blanks and the seven glyphs fill the 80 columns. Code 0 comes out as a space.
  EXPECT_EQ(dump["text"][0].string(), std::string(73, ' ') + "\"\\Да═ ►");
  EXPECT_EQ(dump["text"][24].string(), std::string(79, ' ') + "Z");
  EXPECT_EQ(dump["attr"][0].string().size(), 160u);
  // Each cell takes two hex digits, so a row has 160 and column 74 starts at (74 - 1) * 2 = 146.
  EXPECT_EQ(dump["attr"][0].string().substr(146), "1E1F2021222324");
  EXPECT_EQ(dump["attr"][24].string().substr(156), "07CF");
  std::string blank_attrs;
  for (int col = 0; col < 80; ++col) blank_attrs += "07";
  for (int row = 1; row < 24; ++row) {
    EXPECT_EQ(dump["text"][row].string(), std::string(80, ' '));
    EXPECT_EQ(dump["attr"][row].string(), blank_attrs);
  }
  EXPECT_FALSE(parse_json(platform::screen_dump_json(*adapter, false))["ended"].boolean());
}

TEST_F(ScreenDump, GraphicsModeAddsEveryPixel) {
  adapter->set_mode(platform::Adapter::kGraphicsMode);
  adapter->set_pixel(0, 0, 1);
  adapter->set_pixel(639, 479, 1);
  adapter->set_pixel(5, 7, 1);
  auto dump = parse_json(platform::screen_dump_json(*adapter, false));
  EXPECT_EQ(dump["mode"].number(), 11);
  const auto& pixels = dump["pixels"].array();
  ASSERT_EQ(pixels.size(), 480u);
  for (const auto& row : pixels) ASSERT_EQ(row.string().size(), 640u);
  EXPECT_EQ(pixels[0].string().substr(0, 2), "10");
  // Characters 4 to 6 of row 7: the pixel set at x = 5 with an unset one on either side.
  EXPECT_EQ(pixels[7].string().substr(4, 3), "010");
  EXPECT_EQ(pixels[479].string().substr(638), "01");
  EXPECT_EQ(dump["text"].array().size(), 25u);
}

TEST_F(ScreenDump, FilesThatCannotBeWrittenAreReported) {
  EXPECT_THROW(platform::write_screen_dump("/nonexistent/dir/d.json", *adapter, false),
               std::runtime_error);
  EXPECT_THROW(platform::write_screen_png("/nonexistent/dir/d.png", *adapter), std::runtime_error);
}

// The PNG's size, from its header chunk.
std::pair<int, int> png_size(const std::string& bytes) {
  // PNG stores numbers with the high byte first. The casts to unsigned char keep bytes of 0x80 and
  // above from becoming negative.
  auto be32 = [&](std::size_t at) {
    return static_cast<int>(static_cast<unsigned char>(bytes[at]) << 24 |
                            static_cast<unsigned char>(bytes[at + 1]) << 16 |
                            static_cast<unsigned char>(bytes[at + 2]) << 8 |
                            static_cast<unsigned char>(bytes[at + 3]));
  };
  // The 8-byte signature, the chunk's length and its type take 16 bytes, then come width and
  // height of 4 bytes each, hence 24. Anything else gives {0, 0}, which matches no expected size.
  if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG" || bytes.substr(12, 4) != "IHDR")
    return {0, 0};
  return {be32(16), be32(20)};
}

TEST_F(ScreenDump, PngHasTheSizeOfTheScreen) {
  const std::string path = test_support::scratch_path("screen.png");
  platform::write_screen_png(path, *adapter);
  EXPECT_EQ(png_size(test_support::read_file(path)), std::make_pair(640, 400));
  adapter->set_mode(platform::Adapter::kGraphicsMode);
  // Written to the same path, so this also needs the first picture to be replaced.
  platform::write_screen_png(path, *adapter);
  EXPECT_EQ(png_size(test_support::read_file(path)), std::make_pair(640, 480));
  std::remove(path.c_str());
}

}  // namespace
