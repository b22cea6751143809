// The texts the screens of signal_synthesis write, in the language of the run (CP866). The
// program's table for each language fills one; the checks below prove that every text fits
// the place it is written to.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "shell/program_table.h"
#include "synthesis/spectrum_window.h"

namespace synthesis {

// The spectrum input window.
struct SpectrumTexts {
  std::string_view title;
  // The heads of the table rows, each exactly as wide as the first column of the table.
  std::string_view harmonic_head;
  std::string_view amplitude_head;
  std::string_view phase_head;
  std::string_view const_component_label;  // ends left of the constant component's cell
};

// The complex calculator's window.
struct CalculatorTexts {
  std::string_view title;
  std::string_view exit_title;  // bottom frame line
  std::string_view memory_label;
  std::string_view number_label;
  std::string_view operation_label;
  std::array<std::string_view, 11> legend;  // right of the legend's left line
  std::string_view overflow;                // written over the number line
};

// The graph's lines beyond the original screen: its key line, and the exploration of the spectrum
// on it (F3) with its line over the graph, its help window and the box of a front end without
// sound (F4).
inline constexpr int kExploreHelpLines = 11;
struct GraphTexts {
  std::string_view key_line;          // the graph's keys, on text row 30
  std::string_view explore_key_line;  // the exploration's keys, on text row 30
  std::string_view constant;          // the component chosen: the constant
  std::string_view harmonic;          // the component chosen: harmonic N (the number follows)
  std::string_view amplitude;         // before the amplitude (or the constant's value)
  std::string_view phase;             // before the initial phase ("°" follows)
  std::string_view rms;               // before the RMS value (Amax is max_label)
  std::string_view thd;               // before the harmonic distortion
  std::string_view no_sound;          // the box of a front end without sound: two lines
  std::string_view no_sound_where;
  std::string_view help_title;
  std::array<std::string_view, kExploreHelpLines> help_lines;
};

struct SynthesisTexts {
  SpectrumTexts spectrum;
  // The results table and the graph.
  std::string_view angle_head;  // over the angles, and at the end of the graph's time axis
  std::string_view value_head;  // over the values, and at the top of the graph's value axis
  std::string_view max_label;
  std::string_view mean_label;
  CalculatorTexts calculator;
  GraphTexts graph;
};

// Where the texts go (window columns as WPRINT counts them): the spectrum window and the first
// column of its tables, the wells of the results table and its line of the maximum and the mean,
// the end of the graph's time axis, the calculator's window, its labels left of the memory and
// number lines, its legend up to the window's right frame, the real part of its number line.
inline constexpr int kSpectrumWindowWidth = 66;
inline constexpr std::size_t kSpectrumHeadWidth = 13;
inline constexpr int kConstComponentLabelCol = 5;
inline constexpr std::size_t kAngleHeadWidth = 2;   // the graph's columns 79 and 80
inline constexpr std::size_t kValueHeadWidth = 6;   // from its column to the right edge of a well
inline constexpr std::size_t kMaxLabelWidth = 9;    // up to the maximum's value
inline constexpr std::size_t kMeanLabelWidth = 10;  // up to the mean's value
inline constexpr int kCalculatorWidth = 68;
inline constexpr int kCalculatorLabelCol = 3;
inline constexpr int kCalculatorLinesCol = 13;
inline constexpr int kLegendCol = 25;
inline constexpr std::size_t kOverflowWidth = 23;

// The graph's text rows 1 and 30 from column 8, right of the value axis, to the right edge; the
// exploration's help window; the widest value the exploration's line shows (a field's text, or a
// number as the results table shows it, at most 4400.0 here).
inline constexpr int kGraphLineCol = 8;
inline constexpr std::size_t kGraphLineWidth = 81 - kGraphLineCol;
inline constexpr int kExploreHelpWidth = 70;
inline constexpr std::size_t kFieldTextWidth = 6;
inline constexpr std::size_t kShownValueWidth = 6;

constexpr bool FitsGraph(const SynthesisTexts& texts) {
  const GraphTexts& g = texts.graph;
  const std::size_t component = std::max(g.constant.size(), g.harmonic.size() + 3);
  const std::size_t line = component + g.amplitude.size() + kFieldTextWidth + g.phase.size() +
                           kFieldTextWidth + 1 + 1 + texts.max_label.size() + g.rms.size() +
                           g.thd.size() + 3 * kShownValueWidth;
  if (line > kGraphLineWidth) return false;
  if (g.key_line.size() > kGraphLineWidth || g.explore_key_line.size() > kGraphLineWidth)
    return false;
  for (std::string_view help : g.help_lines)
    if (3 + help.size() > kExploreHelpWidth - 2) return false;
  return g.help_title.size() <= kExploreHelpWidth - 2 &&
         shell::FitsBetweenFrames(g.no_sound, shell::kSavedBoxWidth) &&
         shell::FitsBetweenFrames(g.no_sound_where, shell::kSavedBoxWidth);
}

constexpr bool FitsScreens(const SynthesisTexts& texts) {
  if (!FitsGraph(texts)) return false;
  const SpectrumTexts& s = texts.spectrum;
  for (std::string_view head : {s.harmonic_head, s.amplitude_head, s.phase_head})
    if (head.size() != kSpectrumHeadWidth) return false;
  if (kConstComponentLabelCol + static_cast<int>(s.const_component_label.size()) >=
      kConstComponentCell.col)
    return false;
  const CalculatorTexts& c = texts.calculator;
  for (std::string_view label : {c.memory_label, c.number_label, c.operation_label})
    if (kCalculatorLabelCol + static_cast<int>(label.size()) >= kCalculatorLinesCol) return false;
  for (std::string_view line : c.legend)
    if (kLegendCol + 1 + static_cast<int>(line.size()) > kCalculatorWidth - 1) return false;
  return static_cast<int>(s.title.size()) <= kSpectrumWindowWidth - 2 &&
         static_cast<int>(c.title.size()) <= kCalculatorWidth - 2 &&
         static_cast<int>(c.exit_title.size()) <= kCalculatorWidth - 4 &&
         texts.angle_head.size() <= kAngleHeadWidth && texts.value_head.size() <= kValueHeadWidth &&
         texts.max_label.size() <= kMaxLabelWidth && texts.mean_label.size() <= kMeanLabelWidth &&
         c.overflow.size() <= kOverflowWidth;
}

}  // namespace synthesis
