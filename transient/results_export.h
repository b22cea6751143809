// The results of a transient computation as a file: every row of the point table that the results
// table lists (not only the page shown), t, u(t) and i(t) each as the table shows it and in full,
// and whether the run was cut short because the solution left the range of the numbers.
#pragma once

#include "shell/results_file.h"
#include "transient/transient_state.h"

namespace transient {

shell::ResultsFile ResultsOf(const TransientState& state);

}  // namespace transient
