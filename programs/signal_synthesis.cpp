#include "programs/signal_synthesis.h"

#include "programs/signal_synthesis_table.h"
#include "shell/shell.h"
#include "synthesis/scale_tables.h"
#include "synthesis/synthesis_state.h"
#include "toolkit/toolkit.h"

namespace programs {

const platform::ProgramInfo kSignalSynthesisInfo{
    "signal_synthesis", "synthesis of a periodic signal from its harmonic spectrum"};

void run_signal_synthesis(platform::Adapter& adapter, platform::Frontend& frontend) {
  toolkit::Toolkit tk(adapter, frontend);
  shell::Shell shell(tk, kSignalSynthesisTable);
  synthesis::SynthesisState state;
  synthesis::FillScaleTables(state);
  state.DataEntered = 0;

  // The task of each menu item. Task hooks: until a task screen is wired in here, its item does
  // what the task does without data (items 2 and 3 report that no data has been entered).
  shell::Shell::Dispatch dispatch;
  dispatch[1] = [] { /* task hook: INPUTSPECTRUM */ };
  dispatch[2] = [&] {
    if (state.DataEntered == 0) shell.NODATABOX(); /* task hook: SHOWTABLE */
  };
  dispatch[3] = [&] {
    if (state.DataEntered == 0) shell.NODATABOX(); /* task hook: SHOWGRAPH */
  };
  dispatch[4] = [] { /* task hook: CalcLeave = 0, then CALCULATOR */ };
  dispatch[5] = [&] { shell.EXITPROGRAM(); };
  shell.Run(dispatch);
}

}  // namespace programs
