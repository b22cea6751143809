/*
 * Sends bytes through the samples reader and the harmonic analysis, then writes the spectrum and
 * reads it back. The same exception means opposite things on the way: before the spectrum exists
 * it is a permitted refusal, afterwards a failure.
 */
#include "fuzz/samples_check.h"

#include <string_view>

#include "programs/program_texts.h"
#include "shell/data_file.h"
#include "synthesis/harmonic_analysis.h"
#include "synthesis/samples_file.h"
#include "synthesis/spectrum_file.h"

namespace fuzz {

std::string check_samples_file(std::span<const std::uint8_t> data) {
  const auto& texts = programs::TextsIn(platform::Language::kEnglish).signal_synthesis;
  const shell::FieldConstants& field = texts.shell.field;
  // The view carries its length, so zero bytes inside the data do not cut the text short.
  const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  synthesis::SynthesisState analysed;
  try {
    const std::vector<float> samples = synthesis::ReadSamples(text, field, texts.samples_file);
    if (samples.size() < synthesis::kFewestSamples) return "took fewer samples than a period needs";
    synthesis::SpectrumOfAnalysis(synthesis::AnalyseHarmonics(samples), field, texts.spectrum_file,
                                  texts.samples_file, analysed);
  } catch (const shell::DataFileError& error) {
    // Both the reader and the analysis step may refuse, but the error must carry a rule.
    if (error.rule().empty()) return "refused a file without saying why";
    return {};
  }
  // A separate state, so that the comparison is between the analysis and what the text gave back.
  synthesis::SynthesisState read;
  try {
    synthesis::ReadSpectrum(synthesis::SpectrumFileText(analysed, field, {}), field,
                            texts.spectrum_file, read);
  } catch (const shell::DataFileError& error) {
    return "wrote a spectrum file that the spectrum reader refuses: " +
           error.describe("-", texts.spectrum_file.file);
  }
  if (read.Spectrum != analysed.Spectrum || read.ConstComponent != analysed.ConstComponent)
    return "wrote a spectrum file that reads back to other values";
  return {};
}

}  // namespace fuzz
