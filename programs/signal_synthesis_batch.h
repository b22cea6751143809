// The batch mode of signal_synthesis: a spectrum file in, the results table, its footer, the RMS
// value and the harmonic distortion out as CSV or JSON, and the graph as a picture when asked.
#pragma once

#include "platform/program.h"

namespace programs {

extern const platform::BatchMode kSignalSynthesisBatch;

}  // namespace programs
