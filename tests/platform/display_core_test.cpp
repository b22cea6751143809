// The parts of the display core that decide when a front end draws: the shown screen's change
// test and the pacer's deadlines.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "platform/adapter.h"
#include "platform/pacer.h"
#include "platform/shown_screen.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(Adapter, TheGraphicsScreenIsBlankUntilDrawnOnAndClearedOnEntering) {
  Adapter adapter;
  for (auto [x, y] : {std::pair{0, 0}, {639, 479}, {320, 240}, {-1, 0}, {640, 479}})
    EXPECT_EQ(adapter.pixel(x, y), 0) << x << "," << y;
  EXPECT_TRUE(adapter.pixels().empty());
  adapter.set_pixel(5, 7, 1);  // drawn on before graphics mode is entered: kept
  adapter.set_pixel(640, 7, 1);
  EXPECT_EQ(adapter.pixel(5, 7), 1);
  EXPECT_EQ(adapter.pixel(6, 7), 0);
  const Adapter copy = adapter;
  EXPECT_EQ(copy.pixel(5, 7), 1);
  adapter.set_mode(Adapter::kGraphicsMode);
  EXPECT_EQ(adapter.pixel(5, 7), 0);
  EXPECT_EQ(adapter.pixels().size(), std::size_t{640} * 480);
  adapter.set_pixel(639, 479, 1);
  EXPECT_EQ(adapter.pixel(639, 479), 1);
  EXPECT_EQ(copy.pixel(639, 479), 0);
  adapter.set_mode(Adapter::kTextMode);  // the text page is cleared, the graph is kept
  EXPECT_EQ(adapter.pixel(639, 479), 1);
  EXPECT_EQ(adapter.cell(0), Adapter::kBlankCell);
}

TEST(ShownScreen, AnyChangeOfThePictureCountsAndNothingElse) {
  const struct {
    const char* what;
    std::function<void(Adapter&)> change;
    BlinkPhase phase;
    bool changed;
  } cases[] = {
      {"nothing", [](Adapter&) {}, {}, false},
      {"a cell",
       [](Adapter& a) { a.set_cell(cell_index(25, 80), make_cell('x', 0x07)); },
       {},
       true},
      {"a cell beyond the page", [](Adapter& a) { a.set_cell(cell_index(26, 1), 0); }, {}, true},
      {"a pixel", [](Adapter& a) { a.set_pixel(0, 0, 1); }, {}, true},
      {"the mode", [](Adapter& a) { a.set_mode(Adapter::kGraphicsMode); }, {}, true},
      {"the cursor's row", [](Adapter& a) { a.cursor.row = 2; }, {}, true},
      {"the cursor's column", [](Adapter& a) { a.cursor.col = 2; }, {}, true},
      {"the cursor hidden", [](Adapter& a) { a.cursor.visible = false; }, {}, true},
      {"the characters' blink", [](Adapter&) {}, {false, true}, true},
      {"the cursor's blink", [](Adapter&) {}, {true, false}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto adapter = std::make_unique<Adapter>();
    ShownScreen shown;
    EXPECT_TRUE(shown.changed(*adapter, {}));  // nothing shown yet
    EXPECT_FALSE(shown.changed(*adapter, {}));
    c.change(*adapter);
    EXPECT_EQ(shown.changed(*adapter, c.phase), c.changed);
    EXPECT_FALSE(shown.changed(*adapter, c.phase));  // now it is shown
    shown.forget();
    EXPECT_TRUE(shown.changed(*adapter, c.phase));
  }
}

TEST(Pacer, DeadlinesRunFromTheStartOfTheAnimation) {
  const Clock::time_point t0{};
  Pacer pacer;
  EXPECT_EQ(pacer.step(100, t0), t0 + 100 * Pacer::kCellTime);
  // A front end late by 2 ms (drawing, a late timer) still gets the PC's deadline: the lateness
  // is made up, not carried on.
  EXPECT_EQ(pacer.step(100, t0 + 100 * Pacer::kCellTime + 2ms), t0 + 200 * Pacer::kCellTime);
  // One that was early waits for the same deadline.
  EXPECT_EQ(pacer.step(50, t0 + 1ms), t0 + 250 * Pacer::kCellTime);
  EXPECT_EQ(pacer.step(0, t0 + 1ms), t0 + 250 * Pacer::kCellTime);
  EXPECT_EQ(pacer.step(-5, t0 + 1ms), t0 + 250 * Pacer::kCellTime);  // no step goes back

  // After a restart (the program waited for a key, or keys are waiting) a new animation begins.
  const Clock::time_point t1 = t0 + 5s;
  pacer.restart();
  EXPECT_EQ(pacer.step(10, t1), t1 + 10 * Pacer::kCellTime);
  // So does a step long after the last deadline (the program computed in between).
  const Clock::time_point t2 = t1 + 10 * Pacer::kCellTime + Pacer::kLongestLag + 1ms;
  EXPECT_EQ(pacer.step(10, t2), t2 + 10 * Pacer::kCellTime);
}

TEST(Pacer, AFrontEndGoesOnAsMuchEarlierAsItsFramesAndWakeUpsTakeLonger) {
  const Clock::time_point t0{};
  Pacer pacer;
  pacer.frame_shown(3ms);
  EXPECT_EQ(pacer.step(1000, t0), t0 + 1000 * Pacer::kCellTime - 3ms);
  EXPECT_EQ(pacer.step(1000, t0 + 40ms), t0 + 2000 * Pacer::kCellTime - 3ms);
  pacer.frame_shown(1s);  // a hitch counts only as the longest delay
  EXPECT_EQ(pacer.step(1000, t0 + 40ms), t0 + 3000 * Pacer::kCellTime - Pacer::kLongestDelay);
  pacer.frame_shown(0ms);
  pacer.woke_late(4ms);  // the wake-ups' lateness counts as an average of the last few
  EXPECT_EQ(pacer.step(1000, t0 + 70ms), t0 + 4000 * Pacer::kCellTime - 1ms);
  pacer.woke_late(4ms);
  EXPECT_EQ(pacer.step(1000, t0 + 100ms), t0 + 5000 * Pacer::kCellTime - 1750us);
}

TEST(Pacer, TheHelpWindowGrowsInThePCsTime) {
  // 4474 cells of growth at one cell per horizontal retrace of 31.469 kHz: 142.2 ms.
  const Clock::time_point t0{};
  Pacer pacer;
  EXPECT_EQ(std::chrono::round<std::chrono::microseconds>(pacer.step(4474, t0) - t0).count(),
            142175);
}

// The step every front end's pace takes, with the front end's parts counted.
TEST(Pacer, AStepIsShownAndWaitedForUnlessKeysWaitAndAKeyEndsTheWait) {
  Pacer pacer;
  int shown = 0, waits = 0;
  auto show = [&](Clock::time_point) { return ++shown, false; };  // no frame cost to count
  auto sleep = [&](Clock::time_point until) {
    ++waits;
    std::this_thread::sleep_until(until);
    return false;
  };
  pacer.pace_step(
      1000, [] { return true; }, show, sleep);  // keys wait: the student is ahead
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(waits, 0);

  pacer.pace_step(
      0, [] { return false; }, show, sleep);  // nothing to wait for
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(waits, 0);

  const Clock::time_point start = Clock::now();
  pacer.restart();
  pacer.pace_step(
      200, [] { return false; }, show, sleep);
  EXPECT_EQ(shown, 2);
  EXPECT_GE(waits, 1);
  EXPECT_GE(Clock::now(), start + 200 * Pacer::kCellTime);

  // A key during the wait: the pace ends at once and the next step starts a new animation.
  Pacer fresh;
  waits = 0;
  fresh.pace_step(
      100000, [] { return false; }, show, [&](Clock::time_point) { return ++waits, true; });
  EXPECT_EQ(waits, 1);
  const Clock::time_point later = Clock::now();
  EXPECT_EQ(fresh.step(10, later), later + 10 * Pacer::kCellTime);
}

}  // namespace
}  // namespace platform
