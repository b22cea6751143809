/*
 * Plays clips through an SDL device opened for 16-bit mono at the clip's own rate. play() opens or
 * reuses the device, hands the clip to clip_ and unpauses, after which SDL's thread pulls samples
 * through fill(). stop() acts on clip_ alone and leaves the device open.
 */
#include "platform/window/sdl_sound.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

SdlSound::~SdlSound() {
  // Closing the device ends the calls to fill() before clip_, which they read, is destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::open(int rate, std::string& reason) {
  if (device_ != 0 && rate == rate_) return true;
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    // Zero keeps the destructor from closing this device again if the reopening fails.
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
  clip_.take(clip);
  SDL_PauseAudioDevice(device_, 0);
  return {.outcome = PlayedSound::Outcome::kPlaying, .detail = {}};
}

void SdlSound::stop() {
  clip_.stop();
}

bool SdlSound::playing() const {
  return clip_.playing();
}

void SdlSound::fill(void* self, Uint8* stream, int length) {
  // SDL's buffer is aligned for the samples it asked for.
  const std::size_t given = static_cast<SdlSound*>(self)->clip_.read(
      reinterpret_cast<std::int16_t*>(stream),
      static_cast<std::size_t>(length) / sizeof(std::int16_t));
  // Silence fills what the clip did not: with length 1024 and 200 samples given, bytes 400 to 1023
  // are zeroed.
  std::memset(stream + given * sizeof(std::int16_t), 0,
              static_cast<std::size_t>(length) - given * sizeof(std::int16_t));
}

}  // namespace platform
