// The signal as a sound: its harmonics over a fundamental of 220 Hz (harmonic 10 at 2.2 kHz), 2
// seconds of 16-bit samples at 44,100 a second, scaled so that the largest magnitude is 0.8 of
// full scale and faded in and out over 10 ms. The constant component is no sound (a loudspeaker
// does not reproduce it), so the clip holds the alternating part alone.
#pragma once


#include "platform/frontend.h"
#include "synthesis/signal_spectrum.h"

namespace synthesis {

inline constexpr int kSoundRate = 44100;       // samples a second
inline constexpr int kSoundFundamental = 220;  // Hz
inline constexpr int kSoundSamples = 2 * kSoundRate;
inline constexpr double kSoundPeak = 0.8;  // of full scale
inline constexpr int kSoundFadeSamples = kSoundRate / 100;

// The clip of the spectrum; silence when every amplitude is 0.
platform::SoundClip SoundClipOf(const SignalSpectrum& spectrum);

}  // namespace synthesis
