// SDL key presses and text input as the PC's key strings.
#include "platform/window/window_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/cp866.h"

namespace platform {
namespace {

using namespace platform::literals;

// A press of the key `sym` at the place `place` (the US layout's place of the key by default).
SDL_Keysym press(SDL_Keycode sym, Uint16 mod = KMOD_NONE,
                 SDL_Scancode place = SDL_SCANCODE_UNKNOWN) {
  // Value-initialised, so fields not set below are zero.
  SDL_Keysym key{};
  key.sym = sym;
  key.mod = mod;
  key.scancode = place;
  // Both SDL enumerations run A to Z without gaps, so the offset carries over: SDLK_x is 23 past
  // SDLK_a and gives SDL_SCANCODE_X. Digits need two cases, because 0 comes before 1 among the key
  // codes but after 9 among the scancodes. A place given by the caller is kept, and keys other
  // than letters and digits stay at SDL_SCANCODE_UNKNOWN.
  if (place == SDL_SCANCODE_UNKNOWN && sym >= SDLK_a && sym <= SDLK_z)
    key.scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (sym - SDLK_a));
  else if (place == SDL_SCANCODE_UNKNOWN && sym >= SDLK_1 && sym <= SDLK_9)
    key.scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (sym - SDLK_1));
  else if (place == SDL_SCANCODE_UNKNOWN && sym == SDLK_0)
    key.scancode = SDL_SCANCODE_0;
  return key;
}

// Key strings are compared and reported as decimal codes, since many are control characters that
// would not print: Enter reads "13 ".
std::string shown(const std::optional<KeyString>& key) {
  if (!key) return "none";
  std::string out;
  // Without the cast, codes above 127 would come out negative where char is signed: 248 as -8.
  for (char ch : *key) out += std::to_string(static_cast<unsigned char>(ch)) + ' ';
  return out;
}

TEST(WindowKeys, KeyPressesGiveThePcKeyStrings) {
  struct Case {
    const char* what;
    SDL_Keysym key;
    // nullopt means that the press itself gives no key; for rows marked as text input the
    // character is left to keys_from_text.
    std::optional<KeyString> expected;
  };
  // The codes do not form one run: F10 is 68 but F11 is 133, and modifiers move a key to another
  // block (F1 is 59, Shift+F1 is 84). Ctrl with a letter gives its number in the alphabet, 1 for A
  // and 26 for Z. The Ctrl+Z row has no usable sym, so only the scancode can lead to 26, as on a
  // layout without Latin letters. NumLock decides whether keypad 8 is Up or text.
  const Case cases[] = {
      {"F1", press(SDLK_F1), extended_key(59)},
      {"F5", press(SDLK_F5), extended_key(63)},
      {"F10", press(SDLK_F10), extended_key(68)},
      {"F11", press(SDLK_F11), extended_key(133)},
      {"F12", press(SDLK_F12), extended_key(134)},
      {"Shift+F1", press(SDLK_F1, KMOD_LSHIFT), extended_key(84)},
      {"Ctrl+F10", press(SDLK_F10, KMOD_LCTRL), extended_key(103)},
      {"Alt+F4", press(SDLK_F4, KMOD_LALT), extended_key(107)},
      {"Shift+F12", press(SDLK_F12, KMOD_RSHIFT), extended_key(136)},
      {"Up", press(SDLK_UP), extended_key(72)},
      {"Down", press(SDLK_DOWN), extended_key(80)},
      {"Left", press(SDLK_LEFT), extended_key(75)},
      {"Right", press(SDLK_RIGHT), extended_key(77)},
      {"PgUp", press(SDLK_PAGEUP), extended_key(73)},
      {"PgDn", press(SDLK_PAGEDOWN), extended_key(81)},
      {"Home", press(SDLK_HOME), extended_key(71)},
      {"End", press(SDLK_END), extended_key(79)},
      {"Ins", press(SDLK_INSERT), extended_key(82)},
      {"Del", press(SDLK_DELETE), extended_key(83)},
      {"Shift+Up is Up", press(SDLK_UP, KMOD_LSHIFT), extended_key(72)},
      {"Ctrl+Left", press(SDLK_LEFT, KMOD_LCTRL), extended_key(115)},
      {"Ctrl+PgUp", press(SDLK_PAGEUP, KMOD_RCTRL), extended_key(132)},
      {"Enter", press(SDLK_RETURN), ordinary_key(13)},
      {"keypad Enter", press(SDLK_KP_ENTER, KMOD_NUM), ordinary_key(13)},
      {"Esc", press(SDLK_ESCAPE), ordinary_key(27)},
      {"Backspace", press(SDLK_BACKSPACE), ordinary_key(8)},
      {"Tab", press(SDLK_TAB), ordinary_key(9)},
      {"Shift+Tab", press(SDLK_TAB, KMOD_LSHIFT), extended_key(15)},
      {"keypad 8 without NumLock", press(SDLK_KP_8), extended_key(72)},
      {"keypad 3 without NumLock", press(SDLK_KP_3), extended_key(81)},
      {"keypad point without NumLock", press(SDLK_KP_PERIOD), extended_key(83)},
      {"keypad 5 without NumLock", press(SDLK_KP_5), std::nullopt},
      {"keypad 8 with NumLock: text input", press(SDLK_KP_8, KMOD_NUM), std::nullopt},
      {"keypad plus: text input", press(SDLK_KP_PLUS), std::nullopt},
      {"letter: text input", press(SDLK_a), std::nullopt},
      {"Shift+letter: text input", press(SDLK_a, KMOD_LSHIFT), std::nullopt},
      {"digit: text input", press(SDLK_8), std::nullopt},
      {"space: text input", press(SDLK_SPACE), std::nullopt},
      {"Ctrl+A", press(SDLK_a, KMOD_LCTRL), ordinary_key(1)},
      {"Ctrl+Z by its place", press(SDLK_UNKNOWN, KMOD_RCTRL, SDL_SCANCODE_Z), ordinary_key(26)},
      {"Alt+X", press(SDLK_x, KMOD_LALT), extended_key(45)},
      {"Alt+Q", press(SDLK_q, KMOD_LALT), extended_key(16)},
      {"Alt+1 is F1", press(SDLK_1, KMOD_LALT), extended_key(59)},
      {"Alt+0 is F10", press(SDLK_0, KMOD_LALT), extended_key(68)},
      {"AltGr+letter: text input", press(SDLK_a, KMOD_RALT | KMOD_MODE), std::nullopt},
      {"Ctrl+Alt+letter: text input", press(SDLK_a, KMOD_LCTRL | KMOD_LALT), std::nullopt},
      {"Shift alone", press(SDLK_LSHIFT, KMOD_LSHIFT), std::nullopt},
      {"Caps Lock", press(SDLK_CAPSLOCK), std::nullopt},
  };
  // EXPECT rather than ASSERT, so one wrong row does not hide the rest.
  for (const Case& c : cases)
    EXPECT_EQ(shown(key_from_keydown(c.key)), shown(c.expected)) << c.what;
}

TEST(WindowKeys, CtrlF5AndAltEnterBelongToTheWindow) {
  // Left and right modifiers are separate bits in SDL, so each command is tried with both sides; a
  // check for one bit alone would fail here.
  EXPECT_EQ(window_command(press(SDLK_F5, KMOD_LCTRL)), WindowCommand::kScreenshot);
  EXPECT_EQ(window_command(press(SDLK_F5, KMOD_RCTRL)), WindowCommand::kScreenshot);
  EXPECT_EQ(window_command(press(SDLK_RETURN, KMOD_LALT)), WindowCommand::kToggleFullScreen);
  EXPECT_EQ(window_command(press(SDLK_KP_ENTER, KMOD_RALT)), WindowCommand::kToggleFullScreen);
  // Near misses: the bare key, the same key with another modifier, and the neighbouring F6 with
  // Ctrl.
  for (SDL_Keysym other : {press(SDLK_F5), press(SDLK_F5, KMOD_LSHIFT), press(SDLK_RETURN),
                           press(SDLK_RETURN, KMOD_LCTRL), press(SDLK_F6, KMOD_LCTRL)})
    EXPECT_EQ(window_command(other), WindowCommand::kNone) << SDL_GetKeyName(other.sym);
}

TEST(WindowKeys, TextInputOfAnyLayoutGivesCp866Codes) {
  struct Case {
    const char* utf8;
    // A list, because one piece of text can hold several characters, or none that the code page
    // has.
    std::vector<KeyString> expected;
  };
  // One key for each byte, which works because CP866 has one byte per character: "ЖЁё"_cp becomes
  // three keys.
  auto keys = [](std::string_view cp866) {
    std::vector<KeyString> out;
    for (char ch : cp866) out.push_back(KeyString(1, ch));
    return out;
  };
  // The literal with \xff is split before b because a hex escape takes in every hex digit that
  // follows, and b is one. The byte 0xFF never occurs in UTF-8, while 0xD0 opens a two-byte
  // character whose second byte is absent here.
  const Case cases[] = {
      {"a", keys("a")},
      {"8", keys("8")},
      {" ", keys(" ")},
      {"ж", keys("ж"_cp)},
      {"ЖЁё", keys("ЖЁё"_cp)},
      {"№", keys("№"_cp)},
      {"°", {ordinary_key(248)}},
      {"€", {}},         // not in the code page
      {"\t\r\x7f", {}},  // control characters are keys, not text
      {"a\xff"
       "b",
       keys("ab")},  // a malformed byte is skipped
      {"\xd0", {}},  // a character cut short
  };
  // Whole lists are compared, so the number and order of the keys count too: after the bad byte, b
  // must still arrive, right behind a.
  for (const Case& c : cases) EXPECT_EQ(keys_from_text(c.utf8), c.expected) << c.utf8;
}

}  // namespace
}  // namespace platform
