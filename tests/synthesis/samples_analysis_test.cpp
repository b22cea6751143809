// A period of samples analysed back into the spectrum it was made of: the spectrum file the
// analysis writes reads back through the spectrum reader to the amplitudes and phases the samples
// were computed from, within what the input field holds; what the field cannot hold is refused
// by name.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "programs/program_texts.h"
#include "programs/signal_synthesis_table.h"
#include "shell/field_entry.h"
#include "synthesis/harmonic_analysis.h"
#include "synthesis/samples_file.h"
#include "synthesis/spectrum_file.h"

namespace synthesis {
namespace {

const shell::FieldConstants& kField = programs::kSignalSynthesisTable.field;
const auto& kTexts = programs::TextsIn(platform::Language::kEnglish).signal_synthesis;

struct Harmonic {
  int number;
  double amplitude;
  double phase;  // degrees
};

struct KnownSpectrum {
  const char* name;
  double constant;
  std::vector<Harmonic> harmonics;
  int samples;
};

// One period of the spectrum as a samples file, each value as the field holds it.
std::string SamplesText(const KnownSpectrum& known) {
  std::string text = "# " + std::string(known.name) + "\n";
  for (int n = 0; n < known.samples; ++n) {
    const double x = 2 * std::numbers::pi * n / known.samples;
    double value = known.constant;
    for (const Harmonic& h : known.harmonics)
      value += h.amplitude * std::sin(h.number * x + std::numbers::pi * h.phase / 180);
    text += shell::FieldText(kField, value) + "\n";
  }
  return text;
}

// The unit of the last digit the field holds for a value of this magnitude (6 characters).
double LastDigit(double value) {
  const std::string whole = shell::FieldText(kField, std::trunc(value));
  const int decimals = static_cast<int>(kField.MaxLen) - static_cast<int>(whole.size()) - 1;
  return std::pow(10.0, -std::max(decimals, 0));
}

SynthesisState RoundTrip(const std::string& samples_text) {
  const std::vector<float> samples = ReadSamples(samples_text, kField, kTexts.samples_file);
  SynthesisState analysed;
  SpectrumOfAnalysis(AnalyseHarmonics(samples), kField, kTexts.spectrum_file, kTexts.samples_file,
                     analysed);
  const std::string comments[] = {"round trip"};
  SynthesisState read;
  ReadSpectrum(SpectrumFileText(analysed, kField, comments), kField, kTexts.spectrum_file, read);
  return read;
}

TEST(SamplesAnalysis, RecoversTheSpectrumTheSamplesWereMadeOf) {
  const KnownSpectrum kSpectra[] = {
      {"one harmonic", 0, {{1, 1, 0}}, 21},
      {"harmonic 10 at the fewest samples", 0, {{10, 2.5, 30}}, 21},
      {"a constant and phases of every sign",
       -3.5,
       {{1, 10, 45}, {2, 5, -60}, {7, 0.75, 135}},
       360},
      {"phases at plus and minus 180", 1, {{1, 4, 180}, {3, 2, -180}, {4, 1.5, 179.5}}, 100},
      {"zero amplitudes between", 0, {{2, 0, 90}, {5, 7.25, -90}, {9, 0, 45}}, 64},
      {"large amplitudes", 50, {{1, 200, 10}, {2, 100, -20}, {10, 25, 170}}, 1000},
      {"small amplitudes", 0.01, {{1, 0.5, 0}, {6, 0.05, -45}, {8, 0.02, 12}}, 500},
  };
  for (const KnownSpectrum& known : kSpectra) {
    SCOPED_TRACE(known.name);
    const std::string samples = SamplesText(known);
    const SynthesisState read = RoundTrip(samples);
    // The samples themselves hold as many digits as the field leaves for their magnitude: their
    // rounding stands in every coefficient, as much as the last digit of the largest of them.
    double largest = 0;
    for (float sample : ReadSamples(samples, kField, kTexts.samples_file))
      largest = std::max(largest, std::fabs(static_cast<double>(sample)));
    const double noise = LastDigit(largest);
    EXPECT_NEAR(read.ConstComponent, known.constant, LastDigit(known.constant) + noise);
    for (int h = 1; h <= SynthesisState::kHarmonics; ++h) {
      SCOPED_TRACE("harmonic " + std::to_string(h));
      double amplitude = 0, phase = 0;
      for (const Harmonic& given : known.harmonics)
        if (given.number == h) amplitude = given.amplitude, phase = given.phase;
      EXPECT_NEAR(read.HarmAmp(h), amplitude, LastDigit(amplitude) + noise);
      if (read.HarmAmp(h) == 0) {
        EXPECT_EQ(read.HarmPhase(h), 0);  // no phase without its harmonic
      }
      if (amplitude == 0) continue;
      // 180 and -180 are one phase; the noise turns it by at most its share of the amplitude.
      const double turn = std::remainder(read.HarmPhase(h) - phase, 360.0);
      EXPECT_NEAR(turn, 0,
                  LastDigit(std::fabs(phase) + 0.5) + 180 / std::numbers::pi * noise / amplitude);
    }
  }
}

TEST(SamplesAnalysis, AFileTheFieldOrTheSpectrumCannotHoldIsRefusedByName) {
  struct Case {
    const char* name;
    std::string text;
    int line;
    std::string field;
    std::string rule;
  };
  std::string square_400;  // a square wave of 400 has a first harmonic of 509.3
  for (int n = 0; n < 40; ++n) square_400 += n < 20 ? "400\n" : "-400\n";
  std::string twenty;
  for (int n = 0; n < 20; ++n) twenty += "1\n";
  std::string constant;
  for (int n = 0; n < 30; ++n) constant += "2.5\n";
  const Case kCases[] = {
      {"too few", "# twenty\n" + twenty, 0, "sample", "20 samples: one period needs at least 21"},
      {"two on a line", "1\n2 3\n", 2, "sample", "one value a line"},
      {"a sample beyond the field", "1\n400.1\n", 2, "sample",
       "\"400.1\": beyond the limit, the magnitude may be at most 400"},
      {"an amplitude beyond the field", square_400, 0, "harmonic 1 amplitude",
       "509.82 after the analysis: beyond the limit, the magnitude may be at most 400"},
      {"no harmonic", constant, 0, "harmonics 1-10",
       "every amplitude of harmonics 1-10 rounds to 0: no such spectrum can be entered"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    try {
      RoundTrip(c.text);
      ADD_FAILURE() << "taken";
    } catch (const shell::DataFileError& error) {
      EXPECT_EQ(error.line(), c.line);
      EXPECT_EQ(error.field(), c.field);
      EXPECT_EQ(error.rule(), c.rule);
    }
  }
}

TEST(FieldText, IsTheNearestTextTheFieldHolds) {
  const std::pair<long double, const char*> kCases[] = {
      {1.2732395L, "1.2732"}, {-45.12345L, "-45.12"}, {400, "400"},       {0.00004L, "0"},
      {-0.00004L, "0"},       {179.99996L, "180"},    {-179.96L, "-180"}, {0.5L, "0.5"},
      {12345.6L, "12346"},    {509.2958L, "509.3"},   {1e7L, "10000000"}};
  for (const auto& [value, text] : kCases) EXPECT_EQ(shell::FieldText(kField, value), text);
}

}  // namespace
}  // namespace synthesis
