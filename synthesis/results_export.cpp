/*
 * Builds the export from the state without changing it: a row for each table point, then one row
 * of totals. Shown texts take their formats as DrawResultsTable does, so file and screen agree,
 * and numeric cells carry the same values unformatted.
 */
#include "synthesis/results_export.h"

#include <string_view>

#include "synthesis/signal_measures.h"
#include "synthesis/value_format.h"

namespace synthesis {

shell::ResultsFile ResultsOf(const SynthesisState& state) {
  using shell::ResultsCell;
  shell::ResultsFile file;
  file.columns = {{"angle_deg", "angle_deg"}, {"value_shown", "value_shown"}, {"value", "value"}};
  const std::string_view value_format = ValueFormatFor(state.TableMax);
  for (std::size_t k = 0; k < SynthesisState::kTablePoints; ++k) {
    const float value = state.ValueTable[2][k];
    file.rows.push_back({ResultsCell::Number(state.ValueTable[1][k]),
                         ResultsCell::Text(shell::Shown(value_format, value)),
                         ResultsCell::Number(value)});
  }
  file.totals_columns = {
      {"max_shown", "max_shown"},          {"max", "max"},
      {"mean_shown", "mean_shown"},        {"mean", "mean"},
      {"rms = sqrt(A0² + ΣAk²/2)", "rms"}, {"thd = sqrt(ΣAk² for k=2..10) / A1", "thd"}};
  const std::optional<float> thd = HarmonicDistortion(state);
  // These cells match totals_columns by position, so both lists must change together. The last
  // cell is left empty when HarmonicDistortion returns no value.
  file.totals = {ResultsCell::Text(shell::Shown(value_format, state.SignalMax)),
                 ResultsCell::Number(state.SignalMax),
                 ResultsCell::Text(shell::Shown(kMeanFormat, state.SignalMean)),
                 ResultsCell::Number(state.SignalMean),
                 ResultsCell::Number(SignalRms(state)),
                 thd ? ResultsCell::Number(*thd) : ResultsCell{}};
  return file;
}

}  // namespace synthesis
