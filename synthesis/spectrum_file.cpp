/*
 * Converts between a spectrum and its text form. ReadSpectrum splits the text into lines of words,
 * checks and stores each line in local arrays, and copies them into the state once every line has
 * passed; the input screen's HasHarmonic then decides acceptance. SpectrumFileText writes the same
 * line layout back through the field's own formatting.
 */
#include "synthesis/spectrum_file.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/frontend_texts.h"
#include "shell/field_entry.h"
#include "synthesis/spectrum_input.h"

namespace synthesis {

void ReadSpectrum(std::string_view text, const shell::FieldConstants& constants,
                  const SpectrumFileTexts& texts, SynthesisState& state) {
  using platform::filled;
  constexpr int kHarmonics = SynthesisState::kHarmonics;
  // Serves two purposes: detecting a repeated number, and finding the line to blame when no
  // amplitude is usable.
  std::array<int, kHarmonics + 1> given_on{};  // the line that gave each number, 0: none yet
  float amplitude[kHarmonics + 1] = {};
  float phase[kHarmonics + 1] = {};
  float constant = 0;

  const std::vector<shell::DataLine> lines = shell::SplitDataText(text, texts.file);
  for (const shell::DataLine& line : lines) {
    const std::string& number = line.words[0];
    int h = -1;
    // Only the exact words 0 to 9 and 10 match; spellings such as 01 or 1.0 leave h at -1 and are
    // refused.
    if (number.size() == 1 && number[0] >= '0' && number[0] <= '9') h = number[0] - '0';
    if (number == "10") h = 10;
    if (h < 0)
      throw shell::DataFileError(line.number, std::string(texts.harmonic_number),
                                 filled(texts.not_a_harmonic, {shell::Quoted(number)}));
    const auto index = static_cast<std::size_t>(h);
    const std::string constant_field(texts.constant_component);
    // Checked before the values are read, so a second line for harmonic 3 is reported as a repeat,
    // naming the earlier line, even if its values are also wrong.
    if (given_on[index] != 0)
      throw shell::DataFileError(line.number,
                                 h == 0 ? constant_field : filled(texts.harmonic, {number}),
                                 filled(texts.file.given_twice, {std::to_string(given_on[index])}));
    given_on[index] = line.number;

    if (h == 0) {
      // The count includes the number itself: two words here, two or three for a harmonic.
      if (line.words.size() != 2)
        throw shell::DataFileError(line.number, constant_field, std::string(texts.one_value));
      constant = shell::ReadFieldValue(constants, line.words[1], 0, line.number, constant_field,
                                       texts.file);
      continue;
    }
    if (line.words.size() < 2 || line.words.size() > 3)
      throw shell::DataFileError(line.number, filled(texts.harmonic, {number}),
                                 std::string(texts.amplitude_and_phase));
    // The argument after the word is 1 for amplitudes and 0 for phases and the constant, as in the
    // NUMFIELD calls of the input screen.
    amplitude[h] = shell::ReadFieldValue(constants, line.words[1], 1, line.number,
                                         filled(texts.amplitude, {number}), texts.file);
    if (line.words.size() == 3)
      phase[h] = shell::ReadFieldValue(constants, line.words[2], 0, line.number,
                                       filled(texts.initial_phase, {number}), texts.file);
  }

  // Any error thrown up to this point leaves the caller's state untouched.
  for (int h = 1; h <= kHarmonics; ++h) {
    state.HarmAmp(h) = amplitude[h];
    state.HarmPhase(h) = phase[h];
  }
  state.ConstComponent = constant;
  state.DataEntered = 0;
  // The check reads the stored spectrum, so a refusal here has already replaced the old values;
  // DataEntered remains 0 to mark them as not accepted.
  if (!HasHarmonic(state)) {
    // The line of the last amplitude given, or the file as a whole when it gives none.
    int line = 0;
    for (int h = 1; h <= kHarmonics; ++h)
      line = std::max(line, given_on[static_cast<std::size_t>(h)]);
    throw shell::DataFileError(
        line, std::string(texts.harmonics),
        std::string(lines.empty() ? texts.no_harmonic : texts.all_amplitudes_zero));
  }
  state.DataEntered = 1;
}

// Each comment must be a single line, since only its beginning gets the "# " mark. All ten
// harmonics are written, zeros included, with their phases, so reading back does not depend on
// defaults.
std::string SpectrumFileText(const SynthesisState& state, const shell::FieldConstants& constants,
                             std::span<const std::string> comments) {
  std::string text;
  for (const std::string& comment : comments) text += "# " + comment + "\n";
  text += "0 " + shell::FieldText(constants, state.ConstComponent) + "\n";
  for (int h = 1; h <= SynthesisState::kHarmonics; ++h)
    text += std::to_string(h) + " " + shell::FieldText(constants, state.HarmAmp(h)) + " " +
            shell::FieldText(constants, state.HarmPhase(h)) + "\n";
  return text;
}

}  // namespace synthesis
