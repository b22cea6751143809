/*
 * Keeps the samples and the read position under one mutex; a clip plays while the position is
 * short of the samples' end.
 */
#include "platform/playing_clip.h"

#include <algorithm>

namespace platform {

void PlayingClip::take(const SoundClip& clip) {
  const std::lock_guard lock(mutex_);
  // Asked of the old samples, so it must come before they are replaced.
  const bool takes_over =
      clip.start == SoundClip::Start::kWherePlaying && position_ < samples_.size();
  samples_ = clip.samples;
  if (!takes_over) position_ = 0;
}

bool PlayingClip::stop() {
  const std::lock_guard lock(mutex_);
  const bool was_playing = position_ < samples_.size();
  samples_.clear();
  position_ = 0;
  return was_playing;
}

bool PlayingClip::playing() const {
  const std::lock_guard lock(mutex_);
  return position_ < samples_.size();
}

std::size_t PlayingClip::read(std::int16_t* out, std::size_t count) {
  const std::lock_guard lock(mutex_);
  // A shorter clip taken over midway can leave position_ past its end; the inner min then gives 0,
  // not a wrapped size.
  const std::size_t given = std::min(count, samples_.size() - std::min(position_, samples_.size()));
  std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(position_), given, out);
  position_ += given;
  return given;
}

}  // namespace platform
