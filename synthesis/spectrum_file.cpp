#include "synthesis/spectrum_file.h"

#include <array>
#include <string>

#include "synthesis/spectrum_input.h"

namespace synthesis {

void ReadSpectrum(std::string_view text, const shell::FieldConstants& constants,
                  SynthesisState& state) {
  constexpr int kHarmonics = SynthesisState::kHarmonics;
  std::array<int, kHarmonics + 1> given_on{};  // the line that gave each number, 0: none yet
  float amplitude[kHarmonics + 1] = {};
  float phase[kHarmonics + 1] = {};
  float constant = 0;

  const std::vector<shell::DataLine> lines = shell::SplitDataText(text);
  for (const shell::DataLine& line : lines) {
    const std::string& number = line.words[0];
    int h = -1;
    if (number.size() == 1 && number[0] >= '0' && number[0] <= '9') h = number[0] - '0';
    if (number == "10") h = 10;
    if (h < 0)
      throw shell::DataFileError(
          line.number, "harmonic number",
          shell::Quoted(number) + " is not a harmonic: 1 to 10, or 0 for the constant component");
    const auto index = static_cast<std::size_t>(h);
    if (given_on[index] != 0)
      throw shell::DataFileError(
          line.number, h == 0 ? "constant component" : "harmonic " + number,
          "given twice (first on line " + std::to_string(given_on[index]) + ")");
    given_on[index] = line.number;

    if (h == 0) {
      if (line.words.size() != 2)
        throw shell::DataFileError(line.number, "constant component",
                                   "one value after the 0, no more and no less");
      constant =
          shell::ReadFieldValue(constants, line.words[1], 0, line.number, "constant component");
      continue;
    }
    if (line.words.size() < 2 || line.words.size() > 3)
      throw shell::DataFileError(line.number, "harmonic " + number,
                                 "an amplitude and an initial phase after the number (the phase "
                                 "may be left out)");
    amplitude[h] = shell::ReadFieldValue(constants, line.words[1], 1, line.number,
                                         "harmonic " + number + " amplitude");
    if (line.words.size() == 3)
      phase[h] = shell::ReadFieldValue(constants, line.words[2], 0, line.number,
                                       "harmonic " + number + " initial phase");
  }

  for (int h = 1; h <= kHarmonics; ++h) {
    state.HarmAmp(h) = amplitude[h];
    state.HarmPhase(h) = phase[h];
  }
  state.ConstComponent = constant;
  state.DataEntered = 0;
  if (!HasHarmonic(state)) {
    const int line = lines.empty() ? 0 : lines.back().number;
    throw shell::DataFileError(line, "harmonics 1-10",
                               lines.empty() ? "the file gives no harmonic: at least one amplitude "
                                               "must be non-zero, as on the input screen"
                                             : "every amplitude is 0: at least one must be "
                                               "non-zero, as on the input screen");
  }
  state.DataEntered = 1;
}

}  // namespace synthesis
