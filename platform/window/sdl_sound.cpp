#include "platform/window/sdl_sound.h"

#include <algorithm>
#include <cstring>

namespace platform {

SdlSound::~SdlSound() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::open(int rate, std::string& reason) {
  if (device_ != 0 && rate == rate_) return true;
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (!audio_started_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      reason = SDL_GetError();
      return false;
    }
    audio_started_ = true;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;  // about 12 ms: a change is heard at once
  wanted.callback = &SdlSound::fill;
  wanted.userdata = this;
  // SDL converts to what the device takes: the clip's samples are what it plays.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    reason = SDL_GetError();
    return false;
  }
  rate_ = rate;
  return true;
}

PlayedSound SdlSound::play(const SoundClip& clip) {
  std::string reason;
  if (!open(clip.rate, reason))
    return {.outcome = PlayedSound::Outcome::kUnavailable, .detail = reason};
  {
    const std::lock_guard lock(mutex_);
    const bool takes_over =
        clip.start == SoundClip::Start::kWherePlaying && position_ < samples_.size();
    samples_ = clip.samples;
    if (!takes_over) position_ = 0;
  }
  SDL_PauseAudioDevice(device_, 0);
  return {.outcome = PlayedSound::Outcome::kPlaying, .detail = {}};
}

void SdlSound::stop() {
  const std::lock_guard lock(mutex_);
  samples_.clear();
  position_ = 0;
}

bool SdlSound::playing() const {
  const std::lock_guard lock(mutex_);
  return position_ < samples_.size();
}

void SdlSound::fill(void* self, Uint8* stream, int length) {
  auto& sound = *static_cast<SdlSound*>(self);
  const std::lock_guard lock(sound.mutex_);
  const auto wanted = static_cast<std::size_t>(length) / sizeof(std::int16_t);
  const std::size_t left = sound.samples_.size() - std::min(sound.position_, sound.samples_.size());
  const std::size_t given = std::min(wanted, left);
  if (given > 0)
    std::memcpy(stream, sound.samples_.data() + sound.position_, given * sizeof(std::int16_t));
  std::memset(stream + given * sizeof(std::int16_t), 0,
              static_cast<std::size_t>(length) - given * sizeof(std::int16_t));
  sound.position_ += given;
}

}  // namespace platform
