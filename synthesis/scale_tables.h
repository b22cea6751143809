// The graph's scale tables: eight value labels and the full-scale value of each of the nine
// scales, read at start-up from the program's constant data.
#pragma once

#include <array>
#include <string_view>

#include "synthesis/synthesis_state.h"

namespace synthesis {

// The constant data in reading order: for scale 1 to 9 its labels 1 to 8, then the nine
// full-scale values as texts. Leading blanks of the labels are significant.
inline constexpr std::array<std::string_view, 81> kScaleData = {
    ".25",  "0.2", ".15", "0.1", ".05", "-.05", "-0.1", "-.15",  //
    "1.0",  "0.8", "0.6", "0.4", "0.2", "-0.2", "-0.4", "-0.6",  //
    "2.5",  "2.0", "1.5", "1.0", "0.5", "-0.5", "-1.0", "-1.5",  //
    "  5",  "  4", "  3", "  2", "  1", "  -1", "  -2", "  -3",  //
    " 10",  "  8", "  6", "  4", "  2", "  -2", "  -4", "  -6",  //
    " 25",  " 20", " 15", " 10", "  5", "  -5", " -10", " -15",  //
    " 50",  " 40", " 30", " 20", " 10", " -10", " -20", " -30",  //
    "100",  " 80", " 60", " 40", " 20", " -20", " -40", " -60",  //
    "500",  "400", "300", "200", "100", "-100", "-200", "-300",  //
    "0.25", "1",   "2.5", "5",   "10",  "25",   "50",   "100",  "500"};

// Reads the constant data into ScaleLabel (outer loop scale, inner loop label) and ScaleValue.
void FillScaleTables(SynthesisState& state);

}  // namespace synthesis
