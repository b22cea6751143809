// The shell's table of signal_synthesis in Russian, the course's own language.
#pragma once

#include "programs/program_texts.h"

namespace programs {

inline const shell::ProgramTable& kSignalSynthesisTable = kRussianTexts.signal_synthesis.shell;

}  // namespace programs
