#include "platform/launcher.h"
#include "programs/signal_synthesis.h"

int main(int argc, char** argv) {
  return platform::launch(argc, argv, programs::kSignalSynthesisInfo,
                          programs::run_signal_synthesis);
}
