#include "programs/signal_synthesis.h"

namespace programs {

const platform::ProgramInfo kSignalSynthesisInfo{
    "signal_synthesis", "synthesis of a periodic signal from its harmonic spectrum"};

void run_signal_synthesis(platform::Adapter&, platform::Frontend&) {
  // Placeholder until the shell lands.
  throw platform::ProgramEnded{};
}

}  // namespace programs
