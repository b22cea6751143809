// Where the picture stands in the window, how large the window opens, and the names of
// screenshots.
#include "platform/window/window_layout.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "platform/window/screenshot.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(WindowLayout, PictureFillsTheLargest4By3AreaCentredOrTheLargestWholeMultipleOfItsSize) {
  constexpr Aspect k43 = Aspect::kFourThree, kSquare = Aspect::kSquare;
  struct Case {
    int width, height, source_width, source_height;
    Aspect aspect;
    PixelRect expected;
  };
  const Case cases[] = {
      {1280, 960, 720, 400, k43, {0, 0, 1280, 960}},
      {1366, 768, 720, 400, k43, {171, 0, 1024, 768}},  // full screen: the height filled
      {1366, 768, 640, 480, k43, {171, 0, 1024, 768}},  // both modes on one raster
      {1920, 1080, 720, 400, k43, {240, 0, 1440, 1080}},
      {1000, 1000, 640, 480, k43, {0, 125, 1000, 750}},
      {1001, 750, 720, 400, k43, {0, 0, 1000, 750}},
      {300, 200, 720, 400, k43, {17, 0, 266, 200}},
      {1366, 768, 720, 400, kSquare, {323, 184, 720, 400}},  // 1x: 2x is 800 high
      {1366, 768, 640, 480, kSquare, {363, 144, 640, 480}},
      {3840, 2160, 720, 400, kSquare, {120, 80, 3600, 2000}},   // 5x
      {3840, 2160, 640, 480, kSquare, {640, 120, 2560, 1920}},  // 4x
      {600, 600, 720, 400, kSquare, {0, 133, 600, 333}},        // below 1x: its own shape, smaller
      {0, 0, 720, 400, k43, {}},
      {640, 480, 0, 0, kSquare, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(picture_area(c.width, c.height, c.source_width, c.source_height, c.aspect),
              c.expected)
        << c.width << " x " << c.height << " showing " << c.source_width << " x "
        << c.source_height;
}

TEST(WindowLayout, WindowIsTheLargestThatFitsTheRoomOnTheScreen) {
  struct Case {
    PixelSize room;
    Aspect aspect;
    PixelSize expected;
  };
  const Case cases[] = {
      {{1024, 747}, Aspect::kFourThree, {996, 747}},  // 1024 x 768 less a title bar
      {{1364, 742}, Aspect::kFourThree, {989, 742}},
      {{1918, 1054}, Aspect::kFourThree, {1405, 1054}},
      {{600, 400}, Aspect::kFourThree, {533, 400}},  // smaller than one VGA screen
      {{1364, 742}, Aspect::kSquare, {720, 480}},
      {{1918, 1054}, Aspect::kSquare, {1440, 960}},
      {{3838, 2134}, Aspect::kSquare, {2880, 1920}},
      {{700, 400}, Aspect::kSquare, {600, 400}},  // not even 1x: 3:2, smaller
      {{0, -5}, Aspect::kFourThree, {1, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(window_size(c.room, c.aspect), c.expected) << c.room.w << " x " << c.room.h;
}

TEST(Screenshot, NamedAfterTheProgramAndTheTime) {
  std::tm time{};
  time.tm_year = 2026 - 1900;
  time.tm_mon = 11;
  time.tm_mday = 22;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 7;
  EXPECT_EQ(screenshot_name("signal_synthesis", time, 1), "signal_synthesis-20261222-090507.png");
  EXPECT_EQ(screenshot_name("transient_analysis", time, 3),
            "transient_analysis-20261222-090507-3.png");
}

}  // namespace
}  // namespace platform
