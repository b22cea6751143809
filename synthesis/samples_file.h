// A signal given as samples of one period, read from a data file with the rules of the numeric
// field (one value a line, "#" comments), and its spectrum rounded to what the input screen's
// fields hold, so that the spectrum file made of it reads back as typed values.
#pragma once

#include <string_view>
#include <vector>

#include "shell/data_file.h"
#include "shell/program_table.h"
#include "synthesis/harmonic_analysis.h"
#include "synthesis/spectrum_file.h"
#include "synthesis/synthesis_state.h"

namespace synthesis {

// What is said of a samples file, in one language (UTF-8), beside the rules of every data file.
struct SamplesFileTexts {
  shell::DataFileTexts file{};    // the rules every data file shares
  std::string_view sample;        // the field of a value
  std::string_view one_value;     // the rule of a line
  std::string_view too_few;       // the number of samples, the fewest
  std::string_view beyond_limit;  // the value, the limit: a component after the analysis
  std::string_view no_harmonic;   // every amplitude rounds to 0
  std::string_view spectrum_of;   // comment: the number of samples, the file
  std::string_view left_out;      // comment: the RMS value of what the harmonics leave out
};

// The samples of the file's text; throws shell::DataFileError for a file the field would not
// take or one with fewer than kFewestSamples values.
std::vector<float> ReadSamples(std::string_view text, const shell::FieldConstants& field,
                               const SamplesFileTexts& texts);

// Fills the spectrum, ConstComponent and DataEntered of `state` with the analysis rounded as the
// field holds it; throws shell::DataFileError naming the component beyond the field's limit, or
// the harmonics when every amplitude rounds to 0.
void SpectrumOfAnalysis(const HarmonicAnalysis& analysis, const shell::FieldConstants& field,
                        const SpectrumFileTexts& spectrum_texts, const SamplesFileTexts& texts,
                        SynthesisState& state);

}  // namespace synthesis
