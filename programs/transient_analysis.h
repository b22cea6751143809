// transient_analysis: transients of a DC circuit from its two state equations.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "platform/language.h"
#include "platform/program.h"
#include "toolkit/toolkit.h"
#include "transient/transient_state.h"

namespace programs {

using ToolkitWatcher = std::function<void(const toolkit::Toolkit&)>;

extern const platform::ProgramInfo kTransientAnalysisInfo;

// Runs the program on the given adapter and front end until it ends (platform::ProgramEnded) or
// the front end has no more keys (platform::KeysExhausted).
void run_transient_analysis(platform::Adapter& adapter, platform::Frontend& frontend);
// The same run in the given language.
void run_transient_analysis_in(platform::Language language, platform::Adapter& adapter,
                               platform::Frontend& frontend);
// The same run, first handing the program's toolkit to `watch`, so that a test or a fuzzer can look
// at the window stack and the menu whenever the program waits for a key.
void run_transient_analysis_watched(platform::Adapter& adapter, platform::Frontend& frontend,
                                    const ToolkitWatcher& watch);
void run_transient_analysis_watched_in(platform::Language language, platform::Adapter& adapter,
                                       platform::Frontend& frontend, const ToolkitWatcher& watch);
// The same run started on the input screen with the nine texts (by entry number - 1) typed into
// its cells, waiting in the check dialog as after the ninth value.
void run_transient_analysis_typed(std::array<std::string, 9> typed, platform::Language language,
                                  platform::Adapter& adapter, platform::Frontend& frontend);
// The same run from the given state of the program, such as a test's computation cut short.
void run_transient_analysis_from(transient::TransientState state, platform::Language language,
                                 platform::Adapter& adapter, platform::Frontend& frontend);

}  // namespace programs
