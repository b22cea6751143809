// F4 on the graph and in its exploration: the signal heard through the front end's sound, or a
// box that says there is none here.
#pragma once

#include "shell/shell.h"
#include "synthesis/signal_spectrum.h"
#include "synthesis/synthesis_texts.h"

namespace synthesis {

// The key that plays or stops it.
inline constexpr int kSoundKey = 4;

// Plays the sound of `spectrum` from its beginning, or stops it when one plays.
void TOGGLESOUND(shell::Shell& shell, const SignalSpectrum& spectrum, const SynthesisTexts& texts);

// A changed spectrum heard at once: the playing sound is taken over where it has got to. Nothing
// when no sound plays.
void CHANGESOUND(shell::Shell& shell, const SignalSpectrum& spectrum);

}  // namespace synthesis
