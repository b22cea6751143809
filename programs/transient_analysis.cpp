/*
 * Starts the interactive transient analysis. Every entry point ends in Run, which builds the
 * toolkit and the shell on the caller's adapter and front end and ties the menu items to the
 * input, results and exit tasks. The entry points differ in language, in the watcher and in the
 * starting state: a fresh one, one from the caller, or a fresh one with nine texts to type. The
 * entry function owns the state, so it outlives the shell and the tasks that refer to it.
 */
#include "programs/transient_analysis.h"

#include "programs/program_texts.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"
#include "transient/input_data.h"
#include "transient/show_results.h"
#include "transient/transient_state.h"

namespace programs {

const platform::ProgramInfo kTransientAnalysisInfo{
    .name = "transient_analysis",
    .summary = kConsoleText<&LanguageTexts::transient_analysis, &ConsoleTexts::summary>,
    .title = kConsoleText<&LanguageTexts::transient_analysis, &ConsoleTexts::window_title>};

void run_transient_analysis(platform::Adapter& adapter, platform::Frontend& frontend) {
  run_transient_analysis_watched_in(platform::Language::kRussian, adapter, frontend, {});
}

void run_transient_analysis_in(platform::Language language, platform::Adapter& adapter,
                               platform::Frontend& frontend) {
  run_transient_analysis_watched_in(language, adapter, frontend, {});
}

void run_transient_analysis_watched(platform::Adapter& adapter, platform::Frontend& frontend,
                                    const ToolkitWatcher& watch) {
  run_transient_analysis_watched_in(platform::Language::kRussian, adapter, frontend, watch);
}

namespace {

// With `typed`, the run starts on the input task with those texts in its cells.
void Run(transient::TransientState& state, platform::Language language, platform::Adapter& adapter,
         platform::Frontend& frontend, const ToolkitWatcher& watch,
         const std::array<std::string, 9>* typed = nullptr) {
  const TransientAnalysisTexts& texts = TextsIn(language).transient_analysis;
  toolkit::Toolkit tk(adapter, frontend);
  // An empty std::function tests false, and calling it would throw. The toolkit is a local of Run,
  // so a watcher must not use the reference after the run ends.
  if (watch) watch(tk);
  shell::Shell shell(tk, texts.shell);
  // The help and about windows read their closing key into the results table's LastKey.
  shell.UseKeyVariable(state.LastKey);

  // The task of each menu item.
  shell::Shell::Dispatch dispatch;
  // `typed` is captured by reference and cleared after the first input task, so a later visit to
  // that task gets no prepared texts.
  dispatch[1] = [&] {
    transient::INPUTDATA(state, shell, texts.screens, typed);
    typed = nullptr;
  };
  dispatch[2] = [&] { transient::SHOWRESULTS(state, shell, texts.screens); };
  dispatch[3] = [&] { shell.EXITPROGRAM(); };
  shell.Run(dispatch, typed ? 1 : 0);
}

}  // namespace

void run_transient_analysis_watched_in(platform::Language language, platform::Adapter& adapter,
                                       platform::Frontend& frontend, const ToolkitWatcher& watch) {
  transient::TransientState state;
  // Two state equations and no computed points: the state before any data is entered.
  state.EqCount = 2;
  state.PointCount = 0;
  Run(state, language, adapter, frontend, watch);
}

void run_transient_analysis_typed(std::array<std::string, 9> typed, platform::Language language,
                                  platform::Adapter& adapter, platform::Frontend& frontend) {
  transient::TransientState state;
  state.EqCount = 2;
  state.PointCount = 0;
  // The pointer stays valid for the whole run because `typed` is this function's own by-value
  // parameter.
  Run(state, language, adapter, frontend, {}, &typed);
}

void run_transient_analysis_from(transient::TransientState state, platform::Language language,
                                 platform::Adapter& adapter, platform::Frontend& frontend) {
  // EqCount and PointCount are not reset here; the caller's state must already hold them.
  Run(state, language, adapter, frontend, {});
}

}  // namespace programs
