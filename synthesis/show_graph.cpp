#include "synthesis/show_graph.h"

#include <algorithm>
#include <string>

#include "platform/key.h"
#include "platform/screen_description.h"
#include "platform/screen_text.h"
#include "synthesis/explore_graph.h"
#include "synthesis/graph_drawing.h"
#include "synthesis/graph_sound.h"

namespace synthesis {

void SHOWGRAPH(shell::Shell& shell, SynthesisState& state, const SynthesisTexts& texts) {
  toolkit::Console& console = shell.tk().console;
  console.KeyOff(1);  // the handler stays bound; the main menu switches it on again
  if (state.DataEntered == 0) {
    shell.NODATABOX();
    return;
  }
  DrawGraph(console, state, texts);
  DrawGraphKeyLine(console, texts.graph.key_line);
  // The graph is reached from the main menu's item that names it.
  const toolkit::MenuGlobals& menu = shell.tk().menu.globals;
  const std::string title = platform::readable_text(
      menu.MenuItem[static_cast<std::size_t>(std::clamp(menu.MenuChoice, 0, 10))]);
  const platform::DescribedWhile graph(console.description().graph,
                                       GraphDescription(state, texts, title));
  // One step: F5 or F10 pressed meanwhile runs once another key has ended the wait, while the
  // graph is still shown (the about window then stands over it, the exit leaves graphics itself).
  // Keys beyond the original screen wait again: F2 saves the picture, F3 explores the spectrum,
  // F4 plays the signal or stops it.
  for (;;) {
    state.GraphKey = console.WaitKeys(1);
    if (state.GraphKey == platform::function_key(shell::kSaveKey)) {
      shell.SAVEDBOX(
          console.frontend().save_screen_picture("signal_synthesis-graph", console.adapter()));
    } else if (state.GraphKey == platform::function_key(kExploreKey)) {
      EXPLOREGRAPH(shell, state, texts);
    } else if (state.GraphKey == platform::function_key(kSoundKey)) {
      TOGGLESOUND(shell, state, texts);
    } else {
      break;
    }
  }
  console.frontend().stop_sound();  // the graph's sound ends with it
  console.Step();
  console.SetScreenMode(0);
}

}  // namespace synthesis
