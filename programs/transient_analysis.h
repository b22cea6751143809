// transient_analysis: transients of a DC circuit from its two state equations.
#pragma once

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "platform/launcher.h"

namespace programs {

extern const platform::ProgramInfo kTransientAnalysisInfo;

// Runs the program on the given adapter and front end until it ends (platform::ProgramEnded) or
// the front end has no more keys (platform::KeysExhausted).
void run_transient_analysis(platform::Adapter& adapter, platform::Frontend& frontend);

}  // namespace programs
