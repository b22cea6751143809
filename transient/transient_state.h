// The program-wide variables of transient_analysis that the data input, the integration and the
// results table share: the nine entered values (the input), the point table (what the integration
// gives), the integration's working variables and the results table's own. Every real is held in
// single precision, including the counters and flags, which always hold whole numbers.
#pragma once

#include <string>

#include "transient/integration_variables.h"
#include "transient/point_table.h"
#include "transient/transient_data_record.h"

namespace transient {

// The point table and the integration's variables are bases, so that the program's variables keep
// their own names (state.PointU, state.StepH) while a pure computation gives only its part
// (Integrate in integrate.h).
struct TransientState : PointTable, IntegrationVariables {
  TransientDataRecord TransientData;

  // The results table.
  float PageStart = 0;
  std::string FmtT;
  std::string FmtU;
  std::string FmtI;
  std::string LastKey;  // shared with the help and about handlers, which may empty it
};

}  // namespace transient
