// The spectrum of a batch run, read from a data file with the rules of the input screen. A line
// gives one harmonic as "N AMPLITUDE PHASE" (N from 1 to 10, the phase in degrees, 0 when left
// out) or the constant component as "0 VALUE", the number the check dialog gives it; what the file
// does not give is 0. As on the screen, some harmonic must have a non-zero amplitude.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/data_file.h"
#include "shell/program_table.h"
#include "synthesis/synthesis_state.h"

namespace synthesis {

// What is said of a spectrum file, in one language (UTF-8), beside the rules of every data file.
struct SpectrumFileTexts {
  shell::DataFileTexts file{};           // the rules every data file shares
  std::string_view harmonic_number;      // a field
  std::string_view not_a_harmonic;       // the word
  std::string_view constant_component;   // a field
  std::string_view harmonic;             // the field of harmonic N: N
  std::string_view amplitude;            // the field of its amplitude: N
  std::string_view initial_phase;        // the field of its initial phase: N
  std::string_view one_value;            // the rule of the constant component's line
  std::string_view amplitude_and_phase;  // the rule of a harmonic's line
  std::string_view harmonics;            // the field of the rule that one must be there
  std::string_view no_harmonic;
  std::string_view all_amplitudes_zero;
};

// Fills the spectrum, ConstComponent and DataEntered of `state` from the file's text, with the
// numeric field's `constants`; throws shell::DataFileError for a file the screen would not take.
void ReadSpectrum(std::string_view text, const shell::FieldConstants& constants,
                  const SpectrumFileTexts& texts, SynthesisState& state);

// The spectrum of `state` as a file that ReadSpectrum reads back to the same values: each comment
// on a line after "# ", then "0 A0" and "N AMPLITUDE PHASE" for harmonics 1 to 10, every value
// as the field holds it.
std::string SpectrumFileText(const SynthesisState& state, const shell::FieldConstants& constants,
                             std::span<const std::string> comments);

}  // namespace synthesis
