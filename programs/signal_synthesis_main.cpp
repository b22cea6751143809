#include "platform/launcher/launcher.h"
#include "programs/signal_synthesis.h"
#ifndef __EMSCRIPTEN__
#include "programs/signal_synthesis_batch.h"
#endif

int main(int argc, char** argv) {
  platform::ProgramInfo info = programs::kSignalSynthesisInfo;
#ifndef __EMSCRIPTEN__
  info.batch = &programs::kSignalSynthesisBatch;  // a page in a browser has no files to read
#endif
  return platform::launch(argc, argv, info, programs::run_signal_synthesis_in);
}
