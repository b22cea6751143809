// The window's sound through SDL's audio: the device is opened on the first clip (SDL_AUDIODRIVER
// chooses the driver, as SDL reads it), and SDL's audio thread plays the clip from memory, so the
// program's thread only hands clips over. A clip that takes over the playing one goes on at the
// sample that one had reached.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/frontend.h"
#include "platform/playing_clip.h"

namespace platform {

class SdlSound {
 public:
  SdlSound() = default;
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  PlayedSound play(const SoundClip& clip);
  void stop();
  bool playing() const;

 private:
  static void fill(void* self, Uint8* stream, int length);
  bool open(int rate, std::string& reason);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  bool audio_started_ = false;
  PlayingClip clip_;  // shared with SDL's audio thread
};

}  // namespace platform
