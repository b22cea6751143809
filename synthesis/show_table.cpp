#include "synthesis/show_table.h"

#include "synthesis/results_table.h"

namespace synthesis {

void SHOWTABLE(shell::Shell& shell, SynthesisState& state, const SynthesisTexts& texts) {
  toolkit::Console& console = shell.tk().console;
  shell.BindHelp(&shell::Shell::HELPRESULTS);
  if (state.DataEntered == 0) {
    shell.NODATABOX();
    return;
  }
  DrawResultsTable(console, state, texts);
  // Any key ends the screen; F1 is taken by its handler on the way.
  do state.ResultKey = console.ReadKey();
  while (state.ResultKey.empty());
}

}  // namespace synthesis
