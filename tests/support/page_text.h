// A rectangle of the text page as one text, for a test that checks a whole window or screen: it
// compares with one literal that reads as the screen does, and a failure shows the rows that
// differ. One line a row, each ending in a line break, in UTF-8; the blanks at the end of a row
// are left out, so the literal has none to lose.
//
//   EXPECT_EQ(test_support::page_text(rig.adapter, {.top = 11, .left = 24, .bottom = 15,
//                                                   .right = 55}),
//             test_support::page_literal(R"(
//   ╔═════════════════════════════╗
//   ║  Не все данные введены!     ║
//   ...
//   )"));
#pragma once

#include <string>
#include <string_view>

#include "platform/adapter.h"

namespace test_support {

// Rows top..bottom and columns left..right, 1-based and included; the whole text screen unless
// told.
struct TextArea {
  int top = 1;
  int left = 1;
  int bottom = platform::Adapter::kRows;
  int right = platform::Adapter::kColumns;
};

std::string page_text(const platform::Adapter& adapter, const TextArea& area = {});

// A raw literal from its second line on, so that its first row can start a line of its own (see
// above); the blanks that end its lines are left out as page_text leaves them out.
std::string page_literal(std::string_view literal);

}  // namespace test_support
