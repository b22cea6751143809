// The spectrum of a batch run, read from a data file with the rules of the input screen. A line
// gives one harmonic as "N AMPLITUDE PHASE" (N from 1 to 10, the phase in degrees, 0 when left
// out) or the constant component as "0 VALUE", the number the check dialog gives it; what the file
// does not give is 0. As on the screen, some harmonic must have a non-zero amplitude.
#pragma once

#include <string_view>

#include "shell/data_file.h"
#include "shell/program_table.h"
#include "synthesis/synthesis_state.h"

namespace synthesis {

// Fills the spectrum, ConstComponent and DataEntered of `state` from the file's text, with the
// numeric field's `constants`; throws shell::DataFileError for a file the screen would not take.
void ReadSpectrum(std::string_view text, const shell::FieldConstants& constants,
                  SynthesisState& state);

}  // namespace synthesis
