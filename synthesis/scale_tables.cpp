/*
 * Walks the constant list once with a single cursor, so the order of the two loops is fixed: 72
 * labels, then the nine values.
 */
#include "synthesis/scale_tables.h"

#include <cstdlib>
#include <string>

namespace synthesis {

void FillScaleTables(SynthesisState& state) {
  std::size_t next = 0;
  for (int s = 1; s <= SynthesisState::kScales; ++s)
    for (int k = 1; k <= SynthesisState::kScaleLabels; ++k)
      state.ScaleLabel[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] =
          std::string(kScaleData[next++]);
  for (int s = 1; s <= SynthesisState::kScales; ++s) {
    // strtod needs the terminating zero that a string_view does not promise.
    const std::string text(kScaleData[next++]);
    state.ScaleValue[static_cast<std::size_t>(s)] =
        static_cast<float>(std::strtod(text.c_str(), nullptr));
  }
}

}  // namespace synthesis
