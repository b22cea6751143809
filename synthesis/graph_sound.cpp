/*
 * Turns a spectrum into a sound clip for the front end, which both functions first ask whether a
 * sound is playing, so no playing state is kept here.
 */
#include "synthesis/graph_sound.h"

#include "synthesis/sound_clip.h"

namespace synthesis {

void TOGGLESOUND(shell::Shell& shell, const SignalSpectrum& spectrum, const SynthesisTexts& texts) {
  platform::Frontend& frontend = shell.tk().console.frontend();
  if (frontend.sound_playing()) {
    frontend.stop_sound();
    return;
  }
  // The box appears only when the front end reports that the clip did not start.
  if (!frontend.play_sound(SoundClipOf(spectrum)).playing())
    shell.NOTICEBOX(texts.graph.no_sound, texts.graph.no_sound_where, false);
}

void CHANGESOUND(shell::Shell& shell, const SignalSpectrum& spectrum) {
  platform::Frontend& frontend = shell.tk().console.frontend();
  if (!frontend.sound_playing()) return;
  platform::SoundClip clip = SoundClipOf(spectrum);
  clip.start = platform::SoundClip::Start::kWherePlaying;
  frontend.play_sound(clip);
}

}  // namespace synthesis
