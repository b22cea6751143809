/*
 * Starts the signal synthesis program and connects its menu to its tasks. Three entry points fill
 * in what their callers leave out, Russian or an empty watcher, and pass on to
 * run_signal_synthesis_watched_in, which prepares a fresh state. run_signal_synthesis_from brings
 * a state of its own instead. Both ways end in Run, whose tasks share that one state, so the table
 * and the graph work on the spectrum the input task left.
 */
#include "programs/signal_synthesis.h"

#include "programs/program_texts.h"
#include "shell/shell.h"
#include "synthesis/calculator.h"
#include "synthesis/scale_tables.h"
#include "synthesis/show_graph.h"
#include "synthesis/show_table.h"
#include "synthesis/spectrum_input.h"
#include "synthesis/synthesis_state.h"
#include "toolkit/toolkit.h"

namespace programs {

const platform::ProgramInfo kSignalSynthesisInfo{
    .name = "signal_synthesis",
    .summary = kConsoleText<&LanguageTexts::signal_synthesis, &ConsoleTexts::summary>,
    .title = kConsoleText<&LanguageTexts::signal_synthesis, &ConsoleTexts::window_title>};

void run_signal_synthesis(platform::Adapter& adapter, platform::Frontend& frontend) {
  run_signal_synthesis_watched_in(platform::Language::kRussian, adapter, frontend, {});
}

void run_signal_synthesis_in(platform::Language language, platform::Adapter& adapter,
                             platform::Frontend& frontend) {
  run_signal_synthesis_watched_in(language, adapter, frontend, {});
}

void run_signal_synthesis_watched(platform::Adapter& adapter, platform::Frontend& frontend,
                                  const ToolkitWatcher& watch) {
  run_signal_synthesis_watched_in(platform::Language::kRussian, adapter, frontend, watch);
}

namespace {

void Run(synthesis::SynthesisState& state, platform::Language language, platform::Adapter& adapter,
         platform::Frontend& frontend, const ToolkitWatcher& watch) {
  const SignalSynthesisTexts& texts = TextsIn(language).signal_synthesis;
  toolkit::Toolkit tk(adapter, frontend);
  // An empty watcher tests false and is skipped. The call comes before the shell exists, so the
  // watcher has the toolkit before any menu is run.
  if (watch) watch(tk);
  shell::Shell shell(tk, texts.shell);
  // Declared outside the task, so the calculator's state outlasts a single visit.
  synthesis::CalculatorState calculator;

  // The task of each menu item.
  shell::Shell::Dispatch dispatch;
  dispatch[1] = [&] { synthesis::INPUTSPECTRUM(shell, state, texts.screens); };
  dispatch[2] = [&] { synthesis::SHOWTABLE(shell, state, texts.screens); };
  dispatch[3] = [&] { synthesis::SHOWGRAPH(shell, state, texts.screens); };
  dispatch[4] = [&] {
    // Cleared on each visit, because the state still holds what the previous one left.
    calculator.CalcLeave = 0;
    synthesis::CALCULATOR(
        tk, calculator,
        {[&] { shell.HELPCALC(); }, [&] { shell.HELPMAIN(); }, [&] { shell.EXITPROGRAM(); }},
        texts.screens.calculator);
  };
  dispatch[5] = [&] { shell.EXITPROGRAM(); };
  shell.Run(dispatch);
}

}  // namespace

void run_signal_synthesis_watched_in(platform::Language language, platform::Adapter& adapter,
                                     platform::Frontend& frontend, const ToolkitWatcher& watch) {
  synthesis::SynthesisState state;
  synthesis::FillScaleTables(state);
  state.DataEntered = 0;
  Run(state, language, adapter, frontend, watch);
}

// The state is a copy and is used as passed: neither the scale tables nor DataEntered are set
// here, so the caller has to have prepared both.
void run_signal_synthesis_from(synthesis::SynthesisState state, platform::Language language,
                               platform::Adapter& adapter, platform::Frontend& frontend) {
  Run(state, language, adapter, frontend, {});
}

}  // namespace programs
