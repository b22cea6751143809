// The texts and values of the shell in transient_analysis.
#pragma once

#include "shell/program_table.h"

namespace programs {

extern const shell::ProgramTable kTransientAnalysisTable;

}  // namespace programs
