#include "toolkit/video.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/cp866.h"

using namespace platform::literals;

namespace {

using platform::Adapter;

constexpr std::uint16_t kMark = 0x1E2A;  // what the fixture fills text memory with

// Text memory filled with a mark, so that every cell a routine touches shows.
struct Screen {
  Screen() {
    for (int i = 0; i < Adapter::kTextCells; ++i) adapter.set_cell(i, kMark);
  }

  static int Index(int row, int col) { return platform::cell_index(row, col); }

  // Every cell of text memory that differs from the fixture's fill.
  std::map<int, std::uint16_t> Changed() const {
    std::map<int, std::uint16_t> changed;
    for (int i = 0; i < Adapter::kTextCells; ++i) {
      if (adapter.cell(i) != kMark) changed[i] = adapter.cell(i);
    }
    return changed;
  }

  // The cells that `text` with `attr` leaves from cell index `first` on.
  static std::map<int, std::uint16_t> Run(int first, std::string_view text, int attr) {
    std::map<int, std::uint16_t> cells;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const long long cell = static_cast<long long>(first) + static_cast<long long>(i);
      if (cell >= 0 && cell < Adapter::kTextCells) {
        cells[static_cast<int>(cell)] = platform::make_cell(static_cast<std::uint8_t>(text[i]),
                                                            static_cast<std::uint8_t>(attr));
      }
    }
    return cells;
  }

  Adapter adapter;
  toolkit::Video video{adapter};
};

class VideoTest : public ::testing::Test, public Screen {};

TEST_F(VideoTest, QprintWritesConsecutiveCellsAndWrapsOrDrops) {
  const struct {
    int row, col;
    const char* text;
    int first_cell;  // where the text lands
  } cases[] = {
      {1, 78, "ABCDE", Index(1, 78)},     // columns 78-80, then columns 1-2 of row 2
      {25, 79, "xyz", Index(25, 79)},     // past the page into memory that is not shown
      {1, 1, "", 0},                      // nothing
      {0, 79, "ABC", -2},                 // before text memory: only the last one lands
      {205, 63, "ABCD", 16382},           // the end of text memory: the rest is dropped
      {INT_MAX, INT_MAX, "AB", INT_MAX},  // far off: nothing, and no overflow
      {INT_MIN, INT_MIN, "AB", INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    Screen fresh;
    fresh.video.QPRINT(c.row, c.col, c.text, 0x4F);
    EXPECT_EQ(fresh.Changed(), Screen::Run(c.first_cell, c.text, 0x4F));
  }
}

TEST_F(VideoTest, QprintUsesOnlyTheLowByteOfTheAttribute) {
  video.QPRINT(3, 3, "Q", 0x1170);
  EXPECT_EQ(adapter.cell(Index(3, 3)), 0x7051);
}

TEST_F(VideoTest, QprintcCentresWithTruncatedHalves) {
  const struct {
    int row, left, right;
    std::string_view text;
    int first_col;
  } cases[] = {
      {10, 20, 61, "═╡  Что делать ?  ╞"_cp, 31},  // 40 - 9: columns 31 to 49
      {5, 1, 80, "ab"_cp, 39},                     // 81 / 2 = 40, minus 1
      {5, 1, 80, "abc"_cp, 39},                    // odd length stands half a column left
      {5, 200, 100, "ab"_cp, 21},                  // the sum is formed in 8 bits: 44 / 2 - 1
      {2, 1, 1, "abcdef"_cp, -2},                  // starts left of column 1: previous row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    Screen fresh;
    fresh.video.QPRINTC(c.row, c.left, c.right, c.text, 0x1F);
    EXPECT_EQ(fresh.Changed(), Screen::Run(Index(c.row, c.first_col), c.text, 0x1F));
  }
  video.QPRINTC(1, 1, 80, "", 0x1F);
  EXPECT_TRUE(Changed().empty());
}

TEST_F(VideoTest, RectanglesRunRowByRowAndWrapPastColumn80) {
  const struct {
    int row, col, rows, cols;
    std::vector<int> cells;
  } cases[] = {
      {7, 9, 1, 1, {Index(7, 9)}},
      {2, 3, 2, 3, {82, 83, 84, 162, 163, 164}},
      {1, 79, 2, 4, {78, 79, 80, 81, 158, 159, 160, 161}},    // each row wraps; rows 80 apart
      {0, 1, 2, 2, {0, 1}},                                   // the row before memory is dropped
      {205, 79, 2, 4, {}},                                    // after the end of memory
      {205, 60, 2, 30, {16379, 16380, 16381, 16382, 16383}},  // the rest is dropped
      {1, 1, 0, 5, {}},                                       // no rows or no columns: nothing
      {1, 1, 5, 0, {}},
      {1, 1, -3, -3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col) + " " +
                 std::to_string(c.rows) + "x" + std::to_string(c.cols));
    Screen fill;
    fill.video.QFILL(c.row, c.col, c.rows, c.cols, 0x1DB, 0x2F4);  // low bytes: 0xDB, 0xF4
    std::map<int, std::uint16_t> expected;
    for (int cell : c.cells) expected[cell] = 0xF4DB;
    EXPECT_EQ(fill.Changed(), expected);

    Screen attr;
    attr.video.QATTR(c.row, c.col, c.rows, c.cols, 0x170);
    for (auto& [cell, value] : expected) value = 0x702A;  // the character stays
    EXPECT_EQ(attr.Changed(), expected);
  }
}

TEST_F(VideoTest, QfillOfOneCellMakesABlackBlank) {
  video.QFILL(12, 40, 1, 1, 32, 0);
  EXPECT_EQ(Changed(), (std::map<int, std::uint16_t>{{Index(12, 40), 0x0020}}));
}

TEST_F(VideoTest, RectanglesOfAnySizeFinishInsideTextMemory) {
  video.QFILL(1, 1, INT_MAX, INT_MAX, 'x', 0x07);
  for (int i = 0; i < Adapter::kTextCells; ++i) ASSERT_EQ(adapter.cell(i), 0x0778) << i;
  video.QATTR(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0x70);
  video.QFILL(-1000, 1, 1021, 1, 'y', 0x07);  // rows before memory are skipped, the rest land
  EXPECT_EQ(adapter.cell(Index(1, 1)), 0x0779);
  EXPECT_EQ(adapter.cell(Index(20, 1)), 0x0779);
  EXPECT_EQ(adapter.cell(Index(21, 1)), 0x0778);
}

TEST_F(VideoTest, QsaveAndQrestRestoreTheScreen) {
  for (int i = 0; i < Adapter::kPageCells; ++i) adapter.set_cell(i, static_cast<std::uint16_t>(i));
  const struct {
    int row, col, rows, cols;
  } rectangles[] = {{5, 10, 6, 20}, {1, 75, 3, 10}, {24, 1, 2, 80}, {1, 1, 25, 80}};
  for (const auto& r : rectangles) {
    std::vector<std::uint16_t> buffer(static_cast<std::size_t>(r.rows * r.cols));
    video.QSAVE(r.row, r.col, r.rows, r.cols, buffer);
    EXPECT_EQ(buffer.front(), adapter.cell(Index(r.row, r.col)));
    video.QFILL(r.row, r.col, r.rows, r.cols, '#', 0x4E);
    video.QPRINT(r.row, r.col, "scribble", 0x12);
    video.QREST(r.row, r.col, r.rows, r.cols, buffer);
    for (int i = 0; i < Adapter::kPageCells; ++i) ASSERT_EQ(adapter.cell(i), i) << i;
  }
}

TEST_F(VideoTest, SaveBuffersAreNeverOverrun) {
  // Guards on both sides of a buffer that holds only 5 of the rectangle's 12 cells.
  std::vector<std::uint16_t> storage(9, 0xBEEF);
  std::span<std::uint16_t> buffer(storage.data() + 2, 5);
  adapter.set_cell(Index(2, 2), 0x0141);
  video.QSAVE(2, 2, 3, 4, buffer);
  EXPECT_EQ(storage, (std::vector<std::uint16_t>{0xBEEF, 0xBEEF, 0x0141, kMark, kMark, kMark, kMark,
                                                 0xBEEF, 0xBEEF}));

  const std::vector<std::uint16_t> back = {1, 2, 3};
  video.QREST(2, 2, 3, 4, back);  // the cells past the buffer stay as they are
  std::map<int, std::uint16_t> expected = {{Index(2, 2), 1}, {Index(2, 3), 2}, {Index(2, 4), 3}};
  EXPECT_EQ(Changed(), expected);
}

TEST_F(VideoTest, CellsOutsideTextMemorySaveAsZeroAndRestoreNowhere) {
  std::vector<std::uint16_t> buffer(4, 0xBEEF);
  video.QSAVE(205, 63, 2, 2, buffer);  // cells 16382, 16383, then past the end
  EXPECT_EQ(buffer, (std::vector<std::uint16_t>{kMark, kMark, 0, 0}));
  const std::vector<std::uint16_t> back = {7, 8, 9, 10};
  video.QREST(205, 63, 2, 2, back);
  EXPECT_EQ(Changed(), (std::map<int, std::uint16_t>{{16382, 7}, {16383, 8}}));
}

}  // namespace
