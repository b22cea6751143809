// The texts the screens of transient_analysis write, in the language of the run (CP866). The
// program's table for each language fills one; the check below proves that every text fits the
// place it is written to.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "transient/circuit_analysis.h"

namespace transient {

// The analysis window (F4): its title and the labels each line's numbers follow.
struct AnalysisTexts {
  std::string_view title;
  std::string_view equation;
  std::string_view roots;
  std::string_view kind;
  std::array<std::string_view, 5> kinds;  // in the order of TransientKind
  std::string_view frequency;             // of an oscillation, with the period and the damping
  std::string_view period;
  std::string_view damping;
  std::string_view time_constants;
  std::string_view none;  // no time constants
  std::string_view duration;
  std::string_view not_over;     // tk shorter than the duration
  std::string_view much_longer;  // tk more than ten times the duration
  std::string_view steady_state;
  std::string_view no_steady_state;
  std::string_view solution;
  std::string_view deviation;
};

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
  AnalysisTexts analysis;
  // The graph (F3): the mark of the entered duration on the time axis.
  std::string_view duration_mark;
};

// The analysis window: its place on the screen, and the widest line of numbers each label is
// followed by (kFourDigitsWidth for a number).
inline constexpr int kAnalysisRow = 3;
inline constexpr int kAnalysisCol = 1;  // the shadow takes the two columns right of it
inline constexpr int kAnalysisRows = 19;
inline constexpr int kAnalysisCols = 78;
inline constexpr int kAnalysisTextCol = 2;
inline constexpr std::size_t kAnalysisTextWidth = kAnalysisCols - 1 - kAnalysisTextCol;
inline constexpr std::size_t kNumber = kFourDigitsWidth;
inline constexpr std::size_t kEquationTail = 7 + kNumber + 5 + kNumber + 4;  // " p^2 + N·p + N = 0"
inline constexpr std::size_t kRootsTail = 2 * (7 + kNumber + 4 + kNumber);  // " p1 = N + jN," twice
inline constexpr std::size_t kPairTail = 6 + kNumber + 6 + kNumber;         // " u = N, i = N"
inline constexpr std::size_t kOscillationNumbers = 3 * (1 + kNumber) + 4;

constexpr bool FitsAnalysisWindow(const AnalysisTexts& t) {
  const auto fits = [](std::size_t width) { return width <= kAnalysisTextWidth; };
  bool kinds_fit = true;
  for (std::string_view kind : t.kinds)
    kinds_fit = kinds_fit && fits(t.kind.size() + 1 + kind.size());
  return static_cast<int>(t.title.size()) <= kAnalysisCols - 2 &&
         fits(t.equation.size() + kEquationTail) && fits(t.roots.size() + kRootsTail) &&
         kinds_fit &&
         fits(t.frequency.size() + t.period.size() + t.damping.size() + kOscillationNumbers) &&
         fits(t.time_constants.size() + 2 * (kNumber + 2)) &&
         fits(t.time_constants.size() + 1 + t.none.size()) &&
         fits(t.duration.size() + 1 + kNumber) && fits(t.not_over.size()) &&
         fits(t.much_longer.size()) && fits(t.steady_state.size() + kPairTail) &&
         fits(t.steady_state.size() + 1 + t.no_steady_state.size()) && fits(t.solution.size()) &&
         fits(t.deviation.size() + kPairTail);
}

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
         static_cast<int>(texts.out_of_range_line.size()) + 2 <= kPanelInsideWidth &&
         FitsAnalysisWindow(texts.analysis) && !texts.duration_mark.empty() &&
         texts.duration_mark.size() <= 4;
}

}  // namespace transient
