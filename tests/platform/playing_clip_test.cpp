// The rule the native front ends play clips by: a clip that takes over goes on at the sample the
// playing one reached, any other starts at its first, and one that takes over a clip that has
// ended starts at its first too.
#include "platform/playing_clip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace platform {
namespace {

SoundClip Ramp(std::int16_t first, SoundClip::Start start) {
  SoundClip clip{.rate = 44100, .samples = std::vector<std::int16_t>(10), .start = start};
  std::iota(clip.samples.begin(), clip.samples.end(), first);
  return clip;
}

std::vector<std::int16_t> Read(PlayingClip& playing, std::size_t count) {
  std::vector<std::int16_t> out(count);
  out.resize(playing.read(out.data(), out.size()));
  return out;
}

struct Case {
  const char* name;
  std::size_t read_before;  // of the first clip's 10 samples
  SoundClip::Start start;   // of the second
  std::vector<std::int16_t> then;
};

TEST(PlayingClip, ASecondClipStartsWhereItsStartSays) {
  const std::vector<Case> cases = {
      {"takes over", 4, SoundClip::Start::kWherePlaying, {104, 105, 106, 107, 108, 109}},
      {"from the beginning",
       4,
       SoundClip::Start::kFromBeginning,
       {100, 101, 102, 103, 104, 105, 106, 107, 108, 109}},
      {"takes over an ended clip",
       10,
       SoundClip::Start::kWherePlaying,
       {100, 101, 102, 103, 104, 105, 106, 107, 108, 109}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayingClip playing;
    playing.take(Ramp(0, SoundClip::Start::kFromBeginning));
    EXPECT_EQ(Read(playing, c.read_before).size(), c.read_before);
    EXPECT_EQ(playing.playing(), c.read_before < 10);
    playing.take(Ramp(100, c.start));
    EXPECT_TRUE(playing.playing());
    EXPECT_EQ(Read(playing, 20), c.then);  // no more than the clip holds
    EXPECT_FALSE(playing.playing());
    EXPECT_TRUE(Read(playing, 5).empty());
  }
}

TEST(PlayingClip, StopEndsTheClipAndSaysWhetherOnePlayed) {
  PlayingClip playing;
  EXPECT_FALSE(playing.stop());
  playing.take(Ramp(0, SoundClip::Start::kFromBeginning));
  Read(playing, 3);
  EXPECT_TRUE(playing.stop());
  EXPECT_FALSE(playing.playing());
  EXPECT_TRUE(Read(playing, 5).empty());
  // A clip that takes over after a stop has nothing to take over.
  playing.take(Ramp(100, SoundClip::Start::kWherePlaying));
  EXPECT_EQ(Read(playing, 1), std::vector<std::int16_t>{100});
}

}  // namespace
}  // namespace platform
