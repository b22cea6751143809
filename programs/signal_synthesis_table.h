// The texts and values of the shell in signal_synthesis.
#pragma once

#include "shell/program_table.h"

namespace programs {

extern const shell::ProgramTable kSignalSynthesisTable;

}  // namespace programs
