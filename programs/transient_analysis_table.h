// The shell's table of transient_analysis in Russian, the course's own language.
#pragma once

#include "programs/program_texts.h"

namespace programs {

inline const shell::ProgramTable& kTransientAnalysisTable = kRussianTexts.transient_analysis.shell;

}  // namespace programs
