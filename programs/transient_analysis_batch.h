// The batch mode of transient_analysis: a circuit file in, every row of the computed transient
// out as CSV or JSON.
#pragma once

#include "platform/program.h"

namespace programs {

extern const platform::BatchMode kTransientAnalysisBatch;

}  // namespace programs
