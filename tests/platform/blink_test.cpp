/*
 * Checks when a screen needs redrawing for its blinks, in three layers. screen_blinks() is asked
 * whether anything shown on an Adapter blinks at all; blink_phase() and next_blink_change() turn
 * elapsed time into what is visible and when that next changes; ScreenBlink combines the two for
 * one start time and set of options. Characters and the cursor are separate flags of a BlinkPhase,
 * and the default BlinkPhase has both visible. The tests pass in their own instants, so nothing
 * here waits for real time.
 */
#include "platform/blink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr Cell kBlinking = make_cell('A', 0x8E);  // yellow on black, blinking
constexpr int kLastCell = Adapter::kPageCells - 1;

// Cells count from 0 but the cursor's rows and columns from 1, so kLastCell and {kRows, kColumns}
// are the same place.
TEST(ScreenBlinks, OnlyWhatIsShownBlinks) {
  const struct {
    const char* what;
    std::function<void(Adapter&)> set_up;
    bool blinks;
  } cases[] = {
      {"a blank page, cursor hidden", [](Adapter&) {}, false},
      {"the cursor shown", [](Adapter& a) { a.cursor.visible = true; }, true},
      {"the cursor shown on the last cell",
       [](Adapter& a) {
         a.cursor = {Adapter::kRows, Adapter::kColumns, true};
       },
       true},
      {"the cursor off the page",
       [](Adapter& a) {
         a.cursor = {Adapter::kRows + 1, 1, true};
       },
       false},
      {"a blinking character on the page", [](Adapter& a) { a.set_cell(kLastCell, kBlinking); },
       true},
      {"a blinking character beyond the page",
       [](Adapter& a) { a.set_cell(kLastCell + 1, kBlinking); }, false},
      {"graphics over a page that blinked before",
       [](Adapter& a) {
         // The order matters: a blinking cell set before the switch to graphics no longer counts,
         // while the next case sets the same cell after the switch and it does.
         a.set_cell(0, kBlinking);
         a.set_mode(platform::Adapter::kGraphicsMode);
       },
       false},
      {"graphics with a blinking cell drawn over it",
       [](Adapter& a) {
         a.set_mode(platform::Adapter::kGraphicsMode);
         a.set_cell(0, kBlinking);
       },
       true},
      {"graphics with a plain cell drawn over it",
       [](Adapter& a) {
         a.set_mode(platform::Adapter::kGraphicsMode);
         // 0x0E is the attribute of kBlinking without its top bit, so that bit alone separates
         // this case from the one before.
         a.set_cell(0, make_cell('A', 0x0E));
       },
       false},
      {"graphics ignore the cursor",
       [](Adapter& a) {
         a.set_mode(platform::Adapter::kGraphicsMode);
         a.cursor.visible = true;
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto adapter = std::make_unique<Adapter>();
    // A new adapter shows its cursor, which alone would make the screen blink and hide what each
    // case is about.
    adapter->cursor.visible = false;
    c.set_up(*adapter);
    EXPECT_EQ(screen_blinks(*adapter), c.blinks);
  }
}

TEST(VgaBlink, CharactersBlinkEvery16FramesAndTheCursorEvery8At70Hz) {
  struct Case {
    std::chrono::nanoseconds at;
    BlinkPhase expected;
  };
  // The division drops the fraction: 8 frames are 114285714.28 ns and give 114285714, just before
  // the real change. Adding 1 ns therefore lands just after it.
  const auto frames = [](long long n) { return std::chrono::nanoseconds(n * 1'000'000'000 / 70); };
  // The characters flip at multiples of 16 frames and the cursor at multiples of 8. At frame 24
  // both have flipped an odd number of times (1 and 3), so both are hidden; at frame 32 both are
  // back.
  const Case cases[] = {
      {0ns, {true, true}},
      {frames(8) - 1ns, {true, true}},
      {frames(8) + 1ns, {true, false}},
      {frames(16) + 1ns, {false, true}},
      {frames(24) + 1ns, {false, false}},
      {frames(32) + 1ns, {true, true}},
      {frames(70 * 3600 + 16) + 1ns, {false, true}},  // an hour on, still in step
  };
  for (const Case& c : cases) EXPECT_EQ(blink_phase(c.at), c.expected) << c.at.count();

  EXPECT_EQ(next_blink_change(0ns, 8), frames(8) + 1ns);  // 8/70 s rounded up to the nanosecond
  EXPECT_EQ(next_blink_change(frames(8) + 1ns, 8), frames(16) + 1ns);
  EXPECT_EQ(next_blink_change(frames(3), 16), frames(16) + 1ns);
  // The instant returned must already lie in the new phase, or a front end waking then would draw
  // the old picture again.
  EXPECT_EQ(blink_phase(next_blink_change(frames(5), 8)).cursor_visible, false);
}

TEST(ScreenBlink, ChangesThePictureOnlyWhereSomethingBlinks) {
  const auto start = Clock::time_point{};
  const auto frames = [&](long long n) {
    return start + std::chrono::nanoseconds(n * 1'000'000'000 / 70) + 1ns;
  };
  auto adapter = std::make_unique<Adapter>();
  adapter->cursor.visible = false;
  const ScreenBlink blink({}, start);
  const ScreenBlink own_cursor({.draws_cursor = false}, start);
  const ScreenBlink steady({.steady = true}, start);

  // Nothing blinks: every phase is the visible one, and nothing needs a wake-up.
  EXPECT_EQ(blink.phase(*adapter, frames(24)), BlinkPhase{});
  // No value means that no timer is needed, which lets an idle front end sleep until something
  // else happens.
  EXPECT_EQ(blink.next_change(*adapter, frames(3)), std::nullopt);

  adapter->cursor.visible = true;  // the cursor blinks every 8 frames, the characters do not
  EXPECT_EQ(blink.phase(*adapter, frames(24)), (BlinkPhase{true, false}));
  EXPECT_EQ(blink.next_change(*adapter, frames(3)), frames(8));
  EXPECT_EQ(own_cursor.phase(*adapter, frames(24)), BlinkPhase{});
  EXPECT_EQ(own_cursor.next_change(*adapter, frames(3)), std::nullopt);

  adapter->set_cell(0, kBlinking);  // characters every 16 frames
  EXPECT_EQ(blink.phase(*adapter, frames(24)), (BlinkPhase{false, false}));
  EXPECT_EQ(own_cursor.phase(*adapter, frames(24)), (BlinkPhase{false, true}));
  // With the cursor left to the front end, its change at frame 8 is not reported; the first one
  // that matters is the characters' at frame 16.
  EXPECT_EQ(own_cursor.next_change(*adapter, frames(3)), frames(16));
  EXPECT_EQ(steady.phase(*adapter, frames(24)), BlinkPhase{});
  EXPECT_EQ(steady.next_change(*adapter, frames(3)), std::nullopt);
}

}  // namespace
}  // namespace platform
