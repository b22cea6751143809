#include "programs/transient_analysis.h"

namespace programs {

const platform::ProgramInfo kTransientAnalysisInfo{
    "transient_analysis", "transients of a DC circuit from its two state equations"};

void run_transient_analysis(platform::Adapter&, platform::Frontend&) {
  // Placeholder until the shell lands.
  throw platform::ProgramEnded{};
}

}  // namespace programs
