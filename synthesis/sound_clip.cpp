/*
 * Turns a spectrum into a faded 16-bit clip. One block holding whole periods of every harmonic is
 * summed in double, its largest magnitude sets the gain, and the block is then repeated over the
 * clip while gain and fade are applied. Because the peak comes from the unfaded block, the fades
 * do not alter the level between them.
 */
#include "synthesis/sound_clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace synthesis {

namespace {

// 11 periods of 220 Hz are exactly 2205 samples at 44,100 a second: the clip repeats this block.
constexpr int kBlockPeriods = kSoundFundamental / std::gcd(kSoundRate, kSoundFundamental);
constexpr int kBlockSamples = kSoundRate / std::gcd(kSoundRate, kSoundFundamental);
// 88,200 / 2205 = 40, so the clip ends on a block boundary.
static_assert(kSoundSamples % kBlockSamples == 0);

}  // namespace

platform::SoundClip SoundClipOf(const SignalSpectrum& state) {
  std::vector<double> block(kBlockSamples);
  for (int i = 0; i < kBlockSamples; ++i) {
    double value = 0;
    // The integer product below peaks at 2204 * 10 * 11 = 242,440, well within int.
    for (int h = 1; h <= SignalSpectrum::kHarmonics; ++h) {
      if (state.HarmAmp(h) == 0) continue;
      // The angle of harmonic h, reduced to whole turns within the block before it is scaled.
      const double turns =
          static_cast<double>((i * h * kBlockPeriods) % kBlockSamples) / kBlockSamples;
      value += state.HarmAmp(h) *
               std::sin(2 * std::numbers::pi * turns + std::numbers::pi * state.HarmPhase(h) / 180);
    }
    block[static_cast<std::size_t>(i)] = value;
  }
  double largest = 0;
  for (double value : block) largest = std::max(largest, std::fabs(value));
  platform::SoundClip clip{.rate = kSoundRate, .samples = std::vector<std::int16_t>(kSoundSamples)};
  // The samples are already zero here, and returning now avoids dividing by zero below.
  if (largest == 0) return clip;

  const double scale = kSoundPeak * 32767 / largest;
  for (int i = 0; i < kSoundSamples; ++i) {
    const int from_end = kSoundSamples - 1 - i;
    // The smallest factor wins: 0 at the first and last sample, 220/441 at sample 220, and 1 from
    // sample 441 until the closing fade.
    const double fade = std::min({1.0, static_cast<double>(i) / kSoundFadeSamples,
                                  static_cast<double>(from_end) / kSoundFadeSamples});
    clip.samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
        std::lround(block[static_cast<std::size_t>(i % kBlockSamples)] * scale * fade));
  }
  return clip;
}

}  // namespace synthesis
