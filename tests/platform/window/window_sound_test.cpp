// The window's sound through SDL's disk audio driver, which writes what the device plays to a
// file: F4's clip arrives sample for sample as the batch run writes it, and a clip that takes over
// goes on where the first had got to.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/window_frontend.h"
#include "synthesis/sound_clip.h"
#include "synthesis/synthesis_state.h"
#include "tests/support/example_keys.h"
#include "tests/support/pcm_samples.h"
#include "tests/support/run_binary.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class WindowSound : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", played_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  // Plays the clips, each `after` the one before, until the last has played out, then closes.
  std::vector<std::int16_t> Played(std::vector<SoundClip> clips, std::chrono::milliseconds after) {
    auto window = make_window_frontend({});
    Adapter adapter;
    for (std::size_t i = 0; i < clips.size(); ++i) {
      if (i > 0) std::this_thread::sleep_for(after);
      EXPECT_TRUE(window->play_sound(clips[i]).playing());
    }
    const auto give_up = std::chrono::steady_clock::now() + 20s;
    while (window->sound_playing() && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(window->sound_playing());
    window->close(adapter, false);
    window.reset();
    // A device plays silence until it is given the clip (SDL writes it while the device is still
    // paused): what was played starts at the first sound.
    std::vector<std::int16_t> played =
        test_support::pcm_samples(test_support::read_file(played_), 0);
    const auto first_sound =
        std::find_if(played.begin(), played.end(), [](std::int16_t s) { return s != 0; });
    played.erase(played.begin(), first_sound);
    return played;
  }

  const std::string played_ = test_support::scratch_path("played.raw");
};

TEST_F(WindowSound, PlaysTheSamplesTheBatchRunWrites) {
  const std::string wav = test_support::scratch_path("batch.wav");
  const auto batch = test_support::run_binary(
      SIGNAL_SYNTHESIS_BINARY,
      {"--spectrum=" + test_support::SpectrumExamplePath(), "--sound=" + wav});
  ASSERT_EQ(batch.status, 0) << batch.err;
  std::vector<std::int16_t> expected = test_support::pcm_samples(test_support::read_file(wav), 44);
  ASSERT_EQ(expected.size(), 88200u);
  const auto first_sound =
      std::find_if(expected.begin(), expected.end(), [](std::int16_t s) { return s != 0; });
  ASSERT_LT(first_sound - expected.begin(), 10);  // faded in from silence

  const std::vector<std::int16_t> played = Played({{.rate = 44100, .samples = expected}}, 0ms);
  expected.erase(expected.begin(), first_sound);  // what is heard, as Played() takes it
  ASSERT_GE(played.size(), expected.size());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), played.begin()));
  // Then silence until the device closed.
  EXPECT_TRUE(std::all_of(played.begin() + static_cast<std::ptrdiff_t>(expected.size()),
                          played.end(), [](std::int16_t s) { return s == 0; }));
}

TEST_F(WindowSound, AClipThatTakesOverGoesOnWhereThePlayingOneGotTo) {
  const SoundClip first{.rate = 44100, .samples = std::vector<std::int16_t>(44100, 1000)};
  SoundClip second{.rate = 44100, .samples = std::vector<std::int16_t>(44100, -2000)};
  second.start = SoundClip::Start::kWherePlaying;
  const std::vector<std::int16_t> played = Played({first, second}, 300ms);
  // The first clip's samples, then the second's from where the first had got to: one clip's
  // length in all, not the first's beginning and the whole second.
  const auto switched = std::find(played.begin(), played.end(), -2000);
  ASSERT_NE(switched, played.end());
  EXPECT_TRUE(std::all_of(played.begin(), switched, [](std::int16_t s) { return s == 1000; }));
  const auto end = std::find(switched, played.end(), 0);
  EXPECT_EQ(end - played.begin(), 44100);
  EXPECT_GT(switched - played.begin(), 0);
}

}  // namespace
}  // namespace platform
