// Where the picture stands in the window, and the names of screenshots.
#include "platform/window/window_layout.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "platform/window/screenshot.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(WindowLayout, PictureFillsTheLargestWholeMultipleOf640By480Centred) {
  struct Case {
    int width, height;
    PixelRect expected;
  };
  const Case cases[] = {
      {1280, 960, {0, 0, 1280, 960}},      // the initial window at 2x
      {1920, 1080, {320, 60, 1280, 960}},  // full HD: 2x, black bars all round
      {2560, 1440, {320, 0, 1920, 1440}},  // 3x
      {3840, 2160, {640, 120, 2560, 1920}},
      {1279, 959, {319, 239, 640, 480}},  // just short of 2x: back to 1x
      {2000, 500, {680, 10, 640, 480}},   // wide and low
      {400, 400, {0, 50, 400, 300}},      // below 1x: the largest 4:3 area
      {300, 200, {17, 0, 266, 199}},
      {0, 0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(picture_area(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST(WindowLayout, InitialScaleFitsTheScreenAndIsAtLeastTwo) {
  EXPECT_EQ(initial_scale(1920, 1040), 2);
  EXPECT_EQ(initial_scale(2560, 1400), 2);
  EXPECT_EQ(initial_scale(2560, 1440), 3);
  EXPECT_EQ(initial_scale(3840, 2100), 4);
  EXPECT_EQ(initial_scale(1024, 768), 2);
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
