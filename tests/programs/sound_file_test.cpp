// The sound of a spectrum as the batch run writes it (--sound=FILE.wav): a 16-bit mono WAV file of
// 2 seconds at 44,100 samples a second whose harmonics at 220·k Hz stand in the ratios of the
// spectrum's amplitudes, with nothing else above -60 dB of the largest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/example_keys.h"
#include "tests/support/run_binary.h"

namespace {

using Complex = std::complex<double>;

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// The discrete Fourier transform of any length, by its prime factors (a small one at a time).
std::vector<Complex> Transform(const std::vector<Complex>& in) {
  const std::size_t n = in.size();
  std::size_t p = 2;
  while (p * p <= n && n % p != 0) ++p;
  if (p * p > n) p = n;  // n is prime (or 1): the plain sum
  std::vector<Complex> out(n);
  if (p == n) {
    for (std::size_t k = 0; k < n; ++k)
      for (std::size_t j = 0; j < n; ++j)
        out[k] += in[j] * std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(j * k % n) /
                                              static_cast<double>(n));
    return out;
  }
  const std::size_t m = n / p;
  std::vector<std::vector<Complex>> parts(p);
  for (std::size_t r = 0; r < p; ++r) {
    std::vector<Complex> strided(m);
    for (std::size_t j = 0; j < m; ++j) strided[j] = in[j * p + r];
    parts[r] = Transform(strided);
  }
  for (std::size_t k = 0; k < n; ++k)
    for (std::size_t r = 0; r < p; ++r)
      out[k] +=
          parts[r][k % m] * std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(r * k % n) /
                                                static_cast<double>(n));
  return out;
}

TEST(SoundFile, HoldsTheHarmonicsOfTheSpectrumAndNothingElse) {
  const std::string wav = test_support::scratch_path("spectrum.wav");
  const auto run = test_support::run_binary(
      SIGNAL_SYNTHESIS_BINARY,
      {"--spectrum=" + test_support::SpectrumExamplePath(), "--sound=" + wav});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string bytes = test_support::read_file(wav);
  ASSERT_EQ(bytes.size(), 44u + 2 * 88200);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(Little(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Little(bytes, 20, 2), 1u);          // PCM
  EXPECT_EQ(Little(bytes, 22, 2), 1u);          // mono
  EXPECT_EQ(Little(bytes, 24, 4), 44100u);      // samples a second
  EXPECT_EQ(Little(bytes, 28, 4), 2 * 44100u);  // bytes a second
  EXPECT_EQ(Little(bytes, 32, 2), 2u);
  EXPECT_EQ(Little(bytes, 34, 2), 16u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(Little(bytes, 40, 4), 2 * 88200u);

  std::vector<double> samples;
  for (std::size_t at = 44; at < bytes.size(); at += 2)
    samples.push_back(static_cast<std::int16_t>(Little(bytes, at, 2)));
  // 0.8 of full scale at the peak, faded in from silence and out to it.
  double peak = 0;
  for (double sample : samples) peak = std::max(peak, std::fabs(sample));
  EXPECT_EQ(peak, std::round(0.8 * 32767));
  EXPECT_EQ(samples.front(), 0);
  EXPECT_EQ(samples.back(), 0);
  EXPECT_LT(std::fabs(samples[220]), 0.6 * peak);

  // 32 times 11 periods of 220 Hz, 70,560 samples, after the fade in: every harmonic falls on a
  // bin of its own (bin 352·k), so the spectrum needs no window.
  const std::size_t first = 4 * 2205, length = 32 * 2205;
  std::vector<Complex> steady(samples.begin() + first, samples.begin() + first + length);
  const std::vector<Complex> spectrum = Transform(steady);
  const std::size_t bins_per_harmonic = length * 220 / 44100;
  // examples/spectrum.txt: the constant component is not heard.
  const double amplitudes[] = {0, 100, 12.5, 33.33, 0, 20, 0, 14.29, 0, 11.11, 0};
  const double first_harmonic = std::abs(spectrum[bins_per_harmonic]);
  double largest_other = 0;
  for (std::size_t bin = 0; bin <= length / 2; ++bin) {
    const double magnitude = std::abs(spectrum[bin]);
    if (bin % bins_per_harmonic == 0 && bin / bins_per_harmonic <= 10 && bin > 0) {
      const std::size_t k = bin / bins_per_harmonic;
      if (amplitudes[k] != 0) {
        EXPECT_NEAR(magnitude / first_harmonic, amplitudes[k] / 100, 0.01 * amplitudes[k] / 100)
            << "harmonic " << k;
        continue;
      }
    }
    largest_other = std::max(largest_other, magnitude);
  }
  EXPECT_LT(20 * std::log10(largest_other / first_harmonic), -60);
}

}  // namespace
