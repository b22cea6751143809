/*
 * Turns the point table into rows for a file, using the row limit and number formats of the
 * results table and putting the stored value beside each shown text.
 */
#include "transient/results_export.h"

#include <string>

#include "transient/show_results.h"

namespace transient {

shell::ResultsFile ResultsOf(const TransientState& state) {
  using shell::ResultsCell;
  shell::ResultsFile file;
  file.columns = {{"t_shown", "t_shown"}, {"t", "t"}, {"u_shown", "u_shown"}, {"u", "u"},
                  {"i_shown", "i_shown"}, {"i", "i"}};
  // Worked out from the maxima again, so the export does not depend on FmtT, FmtU and FmtI, which
  // SHOWRESULTS fills.
  const std::string time_format = TimeFormatFor(state.MaxAbsT);
  const std::string u_format = ValueFormatFor(state.MaxAbsU);
  const std::string i_format = ValueFormatFor(state.MaxAbsI);
  for (float k = 0; k < ListedRows(state); ++k) {
    const std::size_t row = TransientState::Row(k);
    // Cells pair with file.columns by position, so both lists must change together.
    file.rows.push_back({ResultsCell::Text(shell::Shown(time_format, state.PointT[row])),
                         ResultsCell::Number(state.PointT[row]),
                         ResultsCell::Text(shell::Shown(u_format, state.PointU[row])),
                         ResultsCell::Number(state.PointU[row]),
                         ResultsCell::Text(shell::Shown(i_format, state.PointI[row])),
                         ResultsCell::Number(state.PointI[row])});
  }
  // A run cut short by the range of the numbers says so, as the screen does under the table.
  file.totals_columns = {{"out_of_range", "out_of_range"}};
  file.totals = {ResultsCell::Text(state.OutOfRange ? "yes" : "no")};
  return file;
}

}  // namespace transient
