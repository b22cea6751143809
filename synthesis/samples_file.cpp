/*
 * Covers the two ends of the way from a samples file to a spectrum: the text becomes a list of
 * samples, and the harmonic analysis made of them becomes field values in the state. The analysis
 * itself is run between the two by the caller. Both ends report the first value that breaks a rule
 * by throwing, so a normal return means that every check passed.
 */
#include "synthesis/samples_file.h"

#include <string>

#include "platform/frontend_texts.h"
#include "shell/field_entry.h"
#include "synthesis/spectrum_input.h"

namespace synthesis {

namespace {

// A component of the analysis as the field holds it; throws when the field cannot hold it.
float FieldValue(const shell::FieldConstants& field, long double value, const std::string& name,
                 const SamplesFileTexts& texts) {
  const std::string text = shell::FieldText(field, value);
  // Reading the text back gives the number that typing it would give, without the further digits
  // of the analysis.
  const float typed = shell::ReadEntry(text);
  if (static_cast<int>(text.size()) > static_cast<int>(field.MaxLen) ||
      shell::CheckEntry(field, typed, 0) != shell::EntryVerdict::kAccepted)
    throw shell::DataFileError(
        0, name,
        platform::filled(texts.beyond_limit, {text, shell::FieldText(field, field.FieldLimit)}));
  return typed;
}

}  // namespace

std::vector<float> ReadSamples(std::string_view text, const shell::FieldConstants& field,
                               const SamplesFileTexts& texts) {
  const std::vector<shell::DataLine> lines = shell::SplitDataText(text, texts.file);
  const std::string name(texts.sample);
  std::vector<float> samples;
  samples.reserve(lines.size());
  for (const shell::DataLine& line : lines) {
    if (line.words.size() != 1)
      throw shell::DataFileError(line.number, name, std::string(texts.one_value));
    samples.push_back(
        shell::ReadFieldValue(field, line.words[0], 0, line.number, name, texts.file));
  }
  // Checked after the whole file is read, so a bad line is reported before a short file. With ten
  // harmonics the fewest is 2 * 10 + 1 = 21: 20 samples are refused, 21 pass.
  if (samples.size() < kFewestSamples)
    throw shell::DataFileError(0, name,  // the file as a whole
                               platform::filled(texts.too_few, {std::to_string(samples.size()),
                                                                std::to_string(kFewestSamples)}));
  return samples;
}

void SpectrumOfAnalysis(const HarmonicAnalysis& analysis, const shell::FieldConstants& field,
                        const SpectrumFileTexts& spectrum_texts, const SamplesFileTexts& texts,
                        SynthesisState& state) {
  using platform::filled;
  state.ConstComponent =
      FieldValue(field, analysis.constant, std::string(spectrum_texts.constant_component), texts);
  for (int h = 1; h <= SynthesisState::kHarmonics; ++h) {
    const auto i = static_cast<std::size_t>(h);
    const std::string number = std::to_string(h);
    // The amplitude must be stored before the phase, because the test below looks at the rounded
    // amplitude: one that rounds to 0 gets phase 0 whatever angle the analysis found.
    state.HarmAmp(h) =
        FieldValue(field, analysis.amplitude[i], filled(spectrum_texts.amplitude, {number}), texts);
    // A phase means nothing without its harmonic: 0, as the input screen leaves it.
    state.HarmPhase(h) = state.HarmAmp(h) == 0
                             ? 0
                             : FieldValue(field, analysis.phase[i],
                                          filled(spectrum_texts.initial_phase, {number}), texts);
  }
  // Cleared before the check, so that a spectrum without harmonics leaves the state marked as not
  // entered when the error is thrown.
  state.DataEntered = 0;
  if (!HasHarmonic(state))
    throw shell::DataFileError(0, std::string(spectrum_texts.harmonics),
                               std::string(texts.no_harmonic));
  state.DataEntered = 1;
}

}  // namespace synthesis
