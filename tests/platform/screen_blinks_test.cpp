/*
 * Checks when a screen needs redrawing for blinking, through a table of set-ups applied to fresh
 * adapters. On the text page a visible cursor or a blinking character within the page counts. In
 * graphics mode the cursor does not count, and a blinking cell counts only if it was set after the
 * mode switch.
 */
#include "platform/web/screen_blinks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace platform {
namespace {

// High byte 0x8E is the attribute: bit 7 blinks, colour 14 on 0. Low byte 0x41 is the character.
constexpr std::uint16_t kBlinking = 0x8E41;  // "A", yellow on black, blinking
constexpr int kLastCell = Adapter::kPageCells - 1;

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
         // Row 26 is one below the page, so a visible cursor there must not count.
         a.cursor = {Adapter::kRows + 1, 1, true};
       },
       false},
      {"a blinking character on the page", [](Adapter& a) { a.set_cell(kLastCell, kBlinking); },
       true},
      {"a blinking character beyond the page",
       [](Adapter& a) { a.set_cell(kLastCell + 1, kBlinking); }, false},
      {"graphics over a page that blinked before",
       [](Adapter& a) {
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
         a.set_cell(0, 0x0E41);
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
    // The cursor starts hidden, so a true result comes from the case's own set-up.
    adapter->cursor.visible = false;
    c.set_up(*adapter);
    EXPECT_EQ(screen_blinks(*adapter), c.blinks);
  }
}

}  // namespace
}  // namespace platform
