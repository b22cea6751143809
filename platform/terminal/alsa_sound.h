// The terminal's sound through ALSA's "default" device, so ALSA's own configuration (asoundrc,
// ALSA_CONFIG_PATH, a sound server's plugin) chooses where it goes. libasound is opened on the
// first clip (platform/on_demand_library.h): a start does not load it, and without it the terminal
// answers that it has no sound. A thread of its own writes the clip to the device from memory, so
// the program's thread only hands clips over; a clip that takes over the playing one goes on at the
// sample that one had reached.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/frontend.h"
#include "platform/playing_clip.h"

namespace platform {

class AlsaSound {
 public:
  AlsaSound() = default;
  ~AlsaSound();
  AlsaSound(const AlsaSound&) = delete;
  AlsaSound& operator=(const AlsaSound&) = delete;

  PlayedSound play(const SoundClip& clip);
  void stop();
  bool playing() const;

 private:
  bool open(int rate, std::string& reason);
  void close();
  void feed();  // the thread's loop

  void* pcm_ = nullptr;  // snd_pcm_t, kept opaque so that this header needs no ALSA
  int rate_ = 0;
  std::thread thread_;
  PlayingClip clip_;
  std::mutex mutex_;  // the thread's wake-up: what follows, and the changes of clip_
  std::condition_variable wake_;
  bool drop_ = false;  // stop(): the device drops what it still holds
  bool quit_ = false;
};

}  // namespace platform
