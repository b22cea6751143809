// The headless front end: keys from a script, no display. A scripted key is handed out only when
// the program blocks waiting for a key (every key arrives after the screen has settled); a poll
// gets none. When the script is used up and the program waits, the run ends (KeysExhausted).
// It never paces or sleeps. Files the program hands out go into the current directory; a sound it
// plays is written, whole, to the WAV file named for it (--sound), each one over the one before,
// and plays no longer than the handing over.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/files/local_files_frontend.h"

namespace platform {

class HeadlessFrontend : public LocalFilesFrontend {
 public:
  // Files go into `directory`, the current one when it is empty.
  explicit HeadlessFrontend(std::vector<KeyString> keys, std::string directory = "")
      : LocalFilesFrontend(std::move(directory)), keys_(std::move(keys)) {}

  void present(const Adapter&) override { ++presents_; }
  std::optional<KeyString> next_key(Deadline deadline) override;
  void pace(const Adapter&, int) override {}
  void close(const Adapter&, bool) override {}
  void describe(const ScreenDescription& description) override { description_ = description; }

  PlayedSound play_sound(const SoundClip& clip) override;

  // The WAV file each sound played is written to; none (no sound) when empty.
  void write_sounds_to(std::string path) { sound_path_ = std::move(path); }
  std::size_t sounds_played() const { return sounds_played_; }

  std::size_t keys_left() const { return keys_.size() - next_; }
  std::size_t presents() const { return presents_; }
  // What the last screen presented means, in words.
  const ScreenDescription& description() const { return description_; }

 private:
  std::vector<KeyString> keys_;
  std::size_t next_ = 0;
  std::size_t presents_ = 0;
  std::string sound_path_;
  std::size_t sounds_played_ = 0;
  ScreenDescription description_;
};

}  // namespace platform
