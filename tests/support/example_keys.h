// The example data files of the batch modes typed into the input screens, so that a test can
// compare a batch run or a saved file with the screens of the same data.
#pragma once

#include <string>

#include "synthesis/signal_spectrum.h"

namespace test_support {

std::string SpectrumExamplePath();
std::string CircuitExamplePath();

// The keys from the main menu that enter the data file's values in the input screen and accept
// them; the main menu is shown again afterwards, on its first item.
std::string SpectrumInputKeys(const std::string& path);
std::string SpectrumInputKeys(const synthesis::SignalSpectrum& spectrum);
std::string CircuitInputKeys(const std::string& path);

}  // namespace test_support
