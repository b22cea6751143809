#include "programs/signal_synthesis.h"

#include "programs/signal_synthesis_table.h"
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
    "signal_synthesis", "synthesis of a periodic signal from its harmonic spectrum"};

void run_signal_synthesis(platform::Adapter& adapter, platform::Frontend& frontend) {
  run_signal_synthesis_watched(adapter, frontend, {});
}

void run_signal_synthesis_watched(platform::Adapter& adapter, platform::Frontend& frontend,
                                  const ToolkitWatcher& watch) {
  toolkit::Toolkit tk(adapter, frontend);
  if (watch) watch(tk);
  shell::Shell shell(tk, kSignalSynthesisTable);
  synthesis::SynthesisState state;
  synthesis::CalculatorState calculator;
  synthesis::FillScaleTables(state);
  state.DataEntered = 0;

  // The task of each menu item.
  shell::Shell::Dispatch dispatch;
  dispatch[1] = [&] { synthesis::INPUTSPECTRUM(shell, state); };
  dispatch[2] = [&] { synthesis::SHOWTABLE(shell, state); };
  dispatch[3] = [&] { synthesis::SHOWGRAPH(shell, state); };
  dispatch[4] = [&] {
    calculator.CalcLeave = 0;
    synthesis::CALCULATOR(
        tk, calculator,
        {[&] { shell.HELPCALC(); }, [&] { shell.HELPMAIN(); }, [&] { shell.EXITPROGRAM(); }});
  };
  dispatch[5] = [&] { shell.EXITPROGRAM(); };
  shell.Run(dispatch);
}

}  // namespace programs
