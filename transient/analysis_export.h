// The analysis of a circuit as the batch run's JSON gives it: an object "analysis" beside the
// rows, with the numbers in full and the closed forms as the analysis window writes them.
#pragma once

#include <string_view>

#include "shell/results_file.h"
#include "transient/circuit_analysis.h"

namespace transient {

// "aperiodic", "critical", "oscillatory", "growing", "not settling".
std::string_view KindName(TransientKind kind);

shell::JsonMember AnalysisMember(const CircuitAnalysis& analysis);

}  // namespace transient
