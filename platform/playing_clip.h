// The clip a native front end plays and how far it has got, shared between the program's thread,
// which hands clips over, and the audio thread or callback, which reads the samples out. A clip
// that takes over the playing one goes on at the sample that one had reached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/frontend.h"

namespace platform {

class PlayingClip {
 public:
  // Replaces the clip that plays by `clip`, from its start or, for Start::kWherePlaying while one
  // plays, from the sample reached.
  void take(const SoundClip& clip);
  // Ends the clip; whether one was still playing.
  bool stop();
  bool playing() const;
  // The next samples, at most `count` of them, copied to `out`; how many were copied.
  std::size_t read(std::int16_t* out, std::size_t count);

 private:
  mutable std::mutex mutex_;
  std::vector<std::int16_t> samples_;
  std::size_t position_ = 0;  // the next sample to read
};

}  // namespace platform
