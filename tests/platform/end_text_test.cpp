/*
 * Checks the text that end_text() makes from the final page: UTF-8 lines, cut after the last row
 * with visible text and stripped of blanks at their ends.
 */
#include "platform/end_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/cp866.h"

namespace platform {
namespace {

// Row and column count from 1, and each CP866 byte fills one cell.
void write(Adapter& adapter, int row, int col, const std::string& cp866, std::uint8_t attribute) {
  for (std::size_t i = 0; i < cp866.size(); ++i)
    adapter.set_cell(cell_index(row, col + static_cast<int>(i)),
                     make_cell(static_cast<std::uint8_t>(cp866[i]), attribute));
}

TEST(EndText, KeepsTheRowsDownToTheLastTextWithoutTrailingBlanks) {
  auto adapter = std::make_unique<Adapter>();
  write(*adapter, 2, 1, *cp866_from_utf8("Программа   "), 0x0F);
  // The length is given because the string would otherwise end at the NUL.
  write(*adapter, 4, 3, std::string("x\0\xFF", 3), 0x0F);  // NUL and 0xFF show as blanks too
  write(*adapter, 26, 1, "beyond the page", 0x0F);         // text memory that is never shown
  // Blank rows 1 and 3 stay as empty lines, and the indent of row 4 is kept.
  EXPECT_EQ(end_text(*adapter), "\nПрограмма\n\n  x\n");
}

TEST(EndText, AnEmptyPageLeavesNothing) {
  auto adapter = std::make_unique<Adapter>();
  EXPECT_EQ(end_text(*adapter), "");
}

}  // namespace
}  // namespace platform
