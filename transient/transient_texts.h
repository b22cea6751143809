// The texts the screens of transient_analysis write, in the language of the run (CP866). The
// program's table for each language fills one; the check below proves that every text fits the
// place it is written to.
#pragma once

#include <cstddef>
#include <string_view>

namespace transient {

struct TransientTexts {
  // The input window: its title and the labels left of the duration's and the initial values'
  // cells.
  std::string_view input_title;
  std::string_view duration_label;
  std::string_view voltage_label;
  std::string_view current_label;
  // The heads of the results table's columns.
  std::string_view time_head;
  std::string_view voltage_head;
  std::string_view current_head;
  // Under the results table when the solution left the range of the numbers and the table ends
  // early.
  std::string_view out_of_range_line;
};

// Where the texts go: the input window (labels from window column 6 up to their cells at columns
// 51 and 27) and the three bands of the results table, each head from its column to the band's end.
inline constexpr int kInputWindowWidth = 68;
inline constexpr int kLabelCol = 6;
inline constexpr int kDurationCol = 51;
inline constexpr int kInitialValueCol = 27;
inline constexpr std::size_t kTimeHeadWidth = 6;
inline constexpr std::size_t kVoltageHeadWidth = 12;
inline constexpr std::size_t kCurrentHeadWidth = 11;
// The line under the results panel, centred on the panel's inside with a blank either side.
inline constexpr int kOutOfRangeRow = 23;
inline constexpr int kPanelInsideCol = 10;
inline constexpr int kPanelInsideWidth = 59;

constexpr bool FitsScreens(const TransientTexts& texts) {
  const auto ends_before = [](std::string_view label, int cell_col) {
    return kLabelCol + static_cast<int>(label.size()) < cell_col;
  };
  return static_cast<int>(texts.input_title.size()) <= kInputWindowWidth - 2 &&
         ends_before(texts.duration_label, kDurationCol) &&
         ends_before(texts.voltage_label, kInitialValueCol) &&
         ends_before(texts.current_label, kInitialValueCol) &&
         texts.time_head.size() <= kTimeHeadWidth &&
         texts.voltage_head.size() <= kVoltageHeadWidth &&
         texts.current_head.size() <= kCurrentHeadWidth &&
         static_cast<int>(texts.out_of_range_line.size()) + 2 <= kPanelInsideWidth;
}

}  // namespace transient
