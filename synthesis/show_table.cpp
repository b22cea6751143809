#include "synthesis/show_table.h"

#include "platform/key.h"
#include "shell/results_file.h"
#include "synthesis/results_export.h"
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
  // Any key but F2 ends the screen; F1 is taken by its handler on the way.
  for (;;) {
    do state.ResultKey = console.ReadKey();
    while (state.ResultKey.empty());
    if (state.ResultKey != platform::function_key(shell::kSaveKey)) return;
    shell.SAVEDBOX(console.frontend().save_file("signal_synthesis-table", "csv",
                                                shell::ToCsv(ResultsOf(state))));
  }
}

}  // namespace synthesis
