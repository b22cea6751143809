// signal_synthesis: synthesis of a periodic signal from its harmonic spectrum.
#pragma once

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "platform/launcher.h"

namespace programs {

extern const platform::ProgramInfo kSignalSynthesisInfo;

// Runs the program on the given adapter and front end until it ends (platform::ProgramEnded) or
// the front end has no more keys (platform::KeysExhausted).
void run_signal_synthesis(platform::Adapter& adapter, platform::Frontend& frontend);

}  // namespace programs
