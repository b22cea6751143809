#include "platform/launcher.h"
#include "programs/transient_analysis.h"

int main(int argc, char** argv) {
  return platform::launch(argc, argv, programs::kTransientAnalysisInfo,
                          programs::run_transient_analysis);
}
