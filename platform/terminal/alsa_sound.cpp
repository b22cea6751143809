#include "platform/terminal/alsa_sound.h"

#include <alsa/asoundlib.h>

#include <cstdint>
#include <vector>

#include "platform/on_demand_library.h"

namespace platform {
namespace {

// libasound, opened when the first clip is played.
struct Alsa {
  decltype(snd_pcm_open)* open;
  decltype(snd_pcm_set_params)* set_params;
  decltype(snd_pcm_writei)* writei;
  decltype(snd_pcm_recover)* recover;
  decltype(snd_pcm_drop)* drop;
  decltype(snd_pcm_prepare)* prepare;
  decltype(snd_pcm_close)* close;
  decltype(snd_strerror)* strerror;
};

// ALSA writes its complaints to stderr, which is the terminal the screen is drawn in; the reason a
// device would not open is given back with the answer instead.
void quiet(const char*, int, const char*, int, const char*, ...) {}

const Alsa& alsa() {
  static const Alsa functions = [] {
    const OnDemandLibrary library("libasound.so.2");
    ON_DEMAND_FUNCTION(library, snd_lib_error_set_handler)(&quiet);
    return Alsa{
        .open = ON_DEMAND_FUNCTION(library, snd_pcm_open),
        .set_params = ON_DEMAND_FUNCTION(library, snd_pcm_set_params),
        .writei = ON_DEMAND_FUNCTION(library, snd_pcm_writei),
        .recover = ON_DEMAND_FUNCTION(library, snd_pcm_recover),
        .drop = ON_DEMAND_FUNCTION(library, snd_pcm_drop),
        .prepare = ON_DEMAND_FUNCTION(library, snd_pcm_prepare),
        .close = ON_DEMAND_FUNCTION(library, snd_pcm_close),
        .strerror = ON_DEMAND_FUNCTION(library, snd_strerror),
    };
  }();
  return functions;
}

constexpr std::size_t kChunk = 512;     // samples written at a time, about 12 ms
constexpr unsigned kLatencyUs = 40000;  // what the device holds: a change is heard within it

}  // namespace

AlsaSound::~AlsaSound() {
  close();
}

void AlsaSound::close() {
  if (thread_.joinable()) {
    {
      const std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  if (pcm_ != nullptr) {
    // The sound ends with the front end, as the window's does.
    alsa().drop(static_cast<snd_pcm_t*>(pcm_));
    alsa().close(static_cast<snd_pcm_t*>(pcm_));
    pcm_ = nullptr;
  }
  const std::lock_guard lock(mutex_);
  quit_ = false;
}

bool AlsaSound::open(int rate, std::string& reason) {
  if (pcm_ != nullptr && rate == rate_) return true;
  try {
    const Alsa& lib = alsa();
    close();
    snd_pcm_t* pcm = nullptr;
    int status = lib.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (status >= 0)
      status = lib.set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                              static_cast<unsigned>(rate), 1, kLatencyUs);
    if (status < 0) {
      reason = lib.strerror(status);
      if (pcm != nullptr) lib.close(pcm);
      return false;
    }
    pcm_ = pcm;
  } catch (const LibraryUnavailable& missing) {
    reason = missing.what();
    return false;
  }
  rate_ = rate;
  thread_ = std::thread(&AlsaSound::feed, this);
  return true;
}

PlayedSound AlsaSound::play(const SoundClip& clip) {
  std::string reason;
  if (!open(clip.rate, reason))
    return {.outcome = PlayedSound::Outcome::kUnavailable, .detail = reason};
  {
    const std::lock_guard lock(mutex_);
    clip_.take(clip);
  }
  wake_.notify_all();
  return {.outcome = PlayedSound::Outcome::kPlaying, .detail = {}};
}

void AlsaSound::stop() {
  {
    const std::lock_guard lock(mutex_);
    if (clip_.stop()) drop_ = true;
  }
  wake_.notify_all();
}

bool AlsaSound::playing() const {
  return clip_.playing();
}

void AlsaSound::feed() {
  const Alsa& lib = alsa();
  auto* pcm = static_cast<snd_pcm_t*>(pcm_);
  std::vector<std::int16_t> chunk(kChunk);
  for (;;) {
    bool drop = false;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || drop_ || clip_.playing(); });
      if (quit_) return;
      drop = drop_;
      drop_ = false;
      chunk.resize(kChunk);
      chunk.resize(clip_.read(chunk.data(), chunk.size()));
    }
    if (drop) {
      // A stopped sound is not heard to the end of what the device holds.
      lib.drop(pcm);
      lib.prepare(pcm);
    }
    // Written outside the lock: the write waits while the device is full.
    std::size_t written = 0;
    while (written < chunk.size()) {
      const snd_pcm_sframes_t frames =
          lib.writei(pcm, chunk.data() + written, chunk.size() - written);
      if (frames >= 0) {
        written += static_cast<std::size_t>(frames);
        continue;
      }
      // A device starved between clips, or suspended, is made ready again; anything else ends
      // this chunk rather than spinning.
      if (lib.recover(pcm, static_cast<int>(frames), 1) < 0) break;
    }
  }
}

}  // namespace platform
