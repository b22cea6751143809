#include "platform/headless/headless_frontend.h"

#include "platform/wav_file.h"

namespace platform {

std::optional<KeyString> HeadlessFrontend::next_key(Deadline deadline) {
  if (deadline) return std::nullopt;  // a poll or a timed wait: a script types only when waited for
  if (next_ == keys_.size()) throw KeysExhausted{};
  return keys_[next_++];
}

PlayedSound HeadlessFrontend::play_sound(const SoundClip& clip) {
  if (sound_path_.empty()) return {};
  write_wav_file(sound_path_, clip);
  ++sounds_played_;
  return {.outcome = PlayedSound::Outcome::kPlaying, .detail = {}};
}

}  // namespace platform
