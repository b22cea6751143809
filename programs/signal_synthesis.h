// signal_synthesis: synthesis of a periodic signal from its harmonic spectrum.
#pragma once

#include <functional>

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "platform/language.h"
#include "platform/program.h"
#include "synthesis/synthesis_state.h"
#include "toolkit/toolkit.h"

namespace programs {

using ToolkitWatcher = std::function<void(const toolkit::Toolkit&)>;

extern const platform::ProgramInfo kSignalSynthesisInfo;

// Runs the program on the given adapter and front end until it ends (platform::ProgramEnded) or
// the front end has no more keys (platform::KeysExhausted).
void run_signal_synthesis(platform::Adapter& adapter, platform::Frontend& frontend);
// The same run in the given language.
void run_signal_synthesis_in(platform::Language language, platform::Adapter& adapter,
                             platform::Frontend& frontend);
// The same run, first handing the program's toolkit to `watch`, so that a test or a fuzzer can look
// at the window stack and the menu whenever the program waits for a key.
void run_signal_synthesis_watched(platform::Adapter& adapter, platform::Frontend& frontend,
                                  const ToolkitWatcher& watch);
void run_signal_synthesis_watched_in(platform::Language language, platform::Adapter& adapter,
                                     platform::Frontend& frontend, const ToolkitWatcher& watch);
// The same run from the given state of the program, such as a spectrum entered and accepted.
void run_signal_synthesis_from(synthesis::SynthesisState state, platform::Language language,
                               platform::Adapter& adapter, platform::Frontend& frontend);

}  // namespace programs
