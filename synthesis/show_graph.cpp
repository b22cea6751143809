#include "synthesis/show_graph.h"

#include "platform/key.h"
#include "synthesis/graph_drawing.h"

namespace synthesis {

void SHOWGRAPH(shell::Shell& shell, SynthesisState& state, const SynthesisTexts& texts) {
  toolkit::Console& console = shell.tk().console;
  console.KeyOff(1);  // the handler stays bound; the main menu switches it on again
  if (state.DataEntered == 0) {
    shell.NODATABOX();
    return;
  }
  DrawGraph(console, state, texts);
  // One step: F5 or F10 pressed meanwhile runs once another key has ended the wait, while the
  // graph is still shown (the about window then stands over it, the exit leaves graphics itself).
  // F2 saves the picture and waits again.
  for (;;) {
    state.GraphKey = console.WaitKeys(1);
    if (state.GraphKey != platform::function_key(shell::kSaveKey)) break;
    shell.SAVEDBOX(
        console.frontend().save_screen_picture("signal_synthesis-graph", console.adapter()));
  }
  console.Step();
  console.SetScreenMode(0);
}

}  // namespace synthesis
