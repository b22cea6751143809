#include "platform/launcher/launcher.h"
#include "programs/transient_analysis.h"
#ifndef __EMSCRIPTEN__
#include "programs/transient_analysis_batch.h"
#endif

int main(int argc, char** argv) {
  platform::ProgramInfo info = programs::kTransientAnalysisInfo;
#ifndef __EMSCRIPTEN__
  info.batch = &programs::kTransientAnalysisBatch;  // a page in a browser has no files to read
#endif
  return platform::launch(argc, argv, info, programs::run_transient_analysis_in);
}
