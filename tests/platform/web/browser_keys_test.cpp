/*
 * Checks how browser key presses become PC keys, in two independent steps. The first is stateless:
 * a table of event key, code and modifiers goes through browser_key_event and key_from_browser,
 * and the answer is either a key or nullopt. The second, EscapeDigitPairs, keeps state between
 * calls: press holds back an Esc, deadline tells until when, and a later press or expire lets it
 * out. Times are handed in as arguments, so nothing here sleeps.
 */
#include "platform/web/browser_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Takes an int so that the tables can use plain numbers; the cast keeps the low eight bits, so
// codes must stay within 0 to 255.
KeyString ext(int scan) {
  return extended_key(static_cast<std::uint8_t>(scan));
}
KeyString chr(int code) {
  return ordinary_key(static_cast<std::uint8_t>(code));
}

// Bits joined with |, as in S | C | A; 0 means no modifier is held.
constexpr int S = browser_modifier::kShift;
constexpr int C = browser_modifier::kCtrl;
constexpr int A = browser_modifier::kAlt;
constexpr int M = browser_modifier::kMeta;

// One keydown and the key expected from it. Neither string may be null, since the test builds
// std::string values from both; a missing one is written as "".
struct KeyCase {
  const char* key;   // event.key
  const char* code;  // event.code
  int modifiers;
  std::optional<KeyString> result;  // nullopt: the browser keeps the key
};

// Both names matter. Code Period gives '.' or 0xEE depending on key, while key "1" gives a
// character without Alt and ext(59) with it.
const std::vector<KeyCase> kKeyCases = {
    // Characters by what they type, in any layout.
    {"a", "KeyA", 0, chr('a')},
    {"A", "KeyA", S, chr('A')},
    {"ф", "KeyA", 0, chr(0xE4)},
    {"Ф", "KeyA", S, chr(0x94)},
    {"ё", "Backquote", 0, chr(0xF1)},
    {"Ё", "Backquote", S, chr(0xF0)},
    {"я", "KeyZ", 0, chr(0xEF)},
    {"1", "Digit1", 0, chr('1')},
    {"!", "Digit1", S, chr('!')},
    {"№", "Digit3", S, chr(0xFC)},
    {".", "Period", 0, chr('.')},
    {"ю", "Period", 0, chr(0xEE)},
    {"-", "Minus", 0, chr('-')},
    {"-", "NumpadSubtract", 0, chr('-')},
    {"+", "NumpadAdd", 0, chr('+')},
    {" ", "Space", 0, chr(' ')},
    {"°", "Digit0", S | C | A, chr(0xF8)},  // AltGr as Ctrl+Alt
    {"@", "KeyQ", C | A, chr('@')},
    {"€", "KeyE", C | A, std::nullopt},  // not in the code page
    {"ä", "Quote", 0, std::nullopt},
    // The keypad types its digits with NumLock and moves without it.
    {"8", "Numpad8", 0, chr('8')},
    {"ArrowUp", "Numpad8", 0, ext(72)},
    {"End", "Numpad1", 0, ext(79)},
    {"Delete", "NumpadDecimal", 0, ext(83)},
    {"Clear", "Numpad5", 0, std::nullopt},
    {"Enter", "NumpadEnter", 0, chr(13)},
    // Function keys, with the PC's codes for the modifiers; F11 and F12 stay the browser's.
    {"F1", "F1", 0, ext(59)},
    {"F5", "F5", 0, ext(63)},
    {"F10", "F10", 0, ext(68)},
    {"F1", "F1", S, ext(84)},
    {"F10", "F10", C, ext(103)},
    {"F5", "F5", A, ext(108)},
    {"F11", "F11", 0, std::nullopt},
    {"F12", "F12", 0, std::nullopt},
    // Named keys by their place.
    {"ArrowUp", "ArrowUp", 0, ext(72)},
    {"ArrowDown", "ArrowDown", 0, ext(80)},
    {"ArrowLeft", "ArrowLeft", 0, ext(75)},
    {"ArrowRight", "ArrowRight", 0, ext(77)},
    {"PageUp", "PageUp", 0, ext(73)},
    {"PageDown", "PageDown", 0, ext(81)},
    {"Home", "Home", 0, ext(71)},
    {"End", "End", 0, ext(79)},
    {"Insert", "Insert", 0, ext(82)},
    {"Delete", "Delete", 0, ext(83)},
    {"ArrowLeft", "ArrowLeft", C, ext(115)},
    {"PageDown", "PageDown", A, ext(161)},
    {"Enter", "Enter", 0, chr(13)},
    {"Enter", "Enter", C, chr(10)},
    {"Escape", "Escape", 0, chr(27)},
    {"Backspace", "Backspace", 0, chr(8)},
    {"Backspace", "Backspace", C, chr(127)},
    {"Tab", "Tab", 0, chr(9)},
    {"Tab", "Tab", S, ext(15)},
    {"Tab", "Tab", A, std::nullopt},
    // Alt+digit is a function key in every layout; the browser keeps its shortcuts.
    {"1", "Digit1", A, ext(59)},
    {"5", "Digit5", A, ext(63)},
    {"0", "Digit0", A, ext(68)},
    {"c", "KeyC", C, std::nullopt},
    {"r", "KeyR", C, std::nullopt},
    {"с", "KeyC", C, std::nullopt},
    {"f", "KeyF", A, std::nullopt},
    {"v", "KeyV", M, std::nullopt},
    {"F5", "F5", M, ext(63)},
    // Keys that type nothing by themselves.
    {"Shift", "ShiftLeft", S, std::nullopt},
    {"Control", "ControlLeft", C, std::nullopt},
    {"Dead", "BracketLeft", 0, std::nullopt},
    {"Process", "KeyA", 0, std::nullopt},
    {"Unidentified", "", 0, std::nullopt},
    {"", "", 0, std::nullopt},
};

TEST(BrowserKeys, KeydownEventsGiveThePcKeys) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.code + " / " + std::to_string(c.modifiers));
    EXPECT_EQ(key_from_browser(browser_key_event(c.key, c.code, c.modifiers)), c.result);
  }
}

TEST(BrowserKeys, MalformedKeyTextTypesNothing) {
  // A lead byte without its continuation, a byte UTF-8 never uses, and a whole letter followed by
  // a cut-off one. The last shows that a good beginning is not typed when the rest is broken; the
  // valid code KeyA does not rescue any of them.
  for (std::string key : {std::string("\xD1"), std::string("\xFF"), std::string("\xD1\x84\xD1")})
    EXPECT_EQ(key_from_browser(browser_key_event(key, "KeyA", 0)), std::nullopt);
}

TEST(EscapeDigitPairs, EscThenDigitIsAFunctionKey) {
  using Keys = std::vector<KeyString>;
  const auto t0 = EscapeDigitPairs::Clock::time_point{} + 1h;
  // The last millisecond that still pairs; exactly kWait after the Esc is already too late.
  const auto soon = t0 + EscapeDigitPairs::kWait - 1ms;
  const auto late = t0 + EscapeDigitPairs::kWait;
  struct PairCase {
    const char* name;
    KeyString second;
    EscapeDigitPairs::Clock::time_point at;
    // What the second press returns, in the order typed.
    Keys keys;
  };
  // Digits 1 to 9 map to 58 plus the digit, so 5 gives 63, and 0 counts as ten and gives 68.
  // Anything else releases the held Esc ahead of itself.
  const PairCase cases[] = {
      {"digit 1 soon", chr('1'), soon, {ext(59)}},
      {"digit 5 soon", chr('5'), soon, {ext(63)}},
      {"digit 0 soon", chr('0'), soon, {ext(68)}},
      {"digit too late", chr('1'), late, {chr(27), chr('1')}},
      {"a letter", chr('x'), soon, {chr(27), chr('x')}},
      {"an extended key", ext(72), soon, {chr(27), ext(72)}},
      {"a second Esc, held in turn", chr(27), soon, {chr(27)}},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, because the second Esc case ends with a key still held.
    EscapeDigitPairs pairs;
    // With no Esc held, a digit passes straight through and sets no deadline.
    EXPECT_EQ(pairs.press(chr('2'), t0), Keys{chr('2')});
    EXPECT_EQ(pairs.deadline(), std::nullopt);
    EXPECT_EQ(pairs.press(chr(27), t0), Keys{});
    EXPECT_EQ(pairs.deadline(), late);
    // In the late case expire was never called, so press itself must notice that the time has run
    // out.
    EXPECT_EQ(pairs.press(c.second, c.at), c.keys);
  }
}

TEST(EscapeDigitPairs, LoneEscGoesOnceItsTimeHasPassed) {
  const auto t0 = EscapeDigitPairs::Clock::time_point{} + 1h;
  EscapeDigitPairs pairs;
  EXPECT_TRUE(pairs.press(chr(27), t0).empty());
  EXPECT_EQ(pairs.expire(t0 + EscapeDigitPairs::kWait - 1ms), std::nullopt);
  EXPECT_EQ(pairs.expire(t0 + EscapeDigitPairs::kWait), chr(27));
  EXPECT_EQ(pairs.deadline(), std::nullopt);
  // The Esc is handed out once; asking again gives nothing.
  EXPECT_EQ(pairs.expire(t0 + 1h), std::nullopt);
  // A digit after the Esc has gone is a digit.
  EXPECT_EQ(pairs.press(chr('1'), t0 + 2h), std::vector<KeyString>{chr('1')});
}

}  // namespace
}  // namespace platform
