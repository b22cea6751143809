// Browser keyboard events as the PC's key strings. A key press that types a character, in any
// layout, is taken by the character it types (event.key: a Russian letter arrives as its CP866
// code); every other key by its place on the keyboard (event.code): F1-F10, the arrows,
// PgUp/PgDn, Home/End/Ins/Del, Enter, Esc, Backspace, Tab, the keypad without NumLock, with the
// PC's codes for Shift, Ctrl and Alt. Alt+digit stands for a function key (Alt+1 is F1, Alt+0
// F10). The browser keeps what the programs never use and a person expects it to do: F11 and F12,
// and the Ctrl, Alt and Meta combinations with the character keys (copy, find, reload, ...).
// A key that gives a key string is taken from the browser (its default action is prevented), so
// F5 never reloads the page and F1 never opens the browser's help.
//
// Esc followed by a digit also stands for a function key (Esc 1 is F1, Esc 0 F10), for keyboards
// and browsers that keep the function keys: EscapeDigitPairs holds an Esc back until the next key
// or a short time shows whether it starts such a pair.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace platform {

struct BrowserKeyEvent {
  std::string_view key;   // event.key, UTF-8
  std::string_view code;  // event.code
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The modifier bits in which the page hands the event over.
namespace browser_modifier {
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
inline constexpr int kMeta = 8;
}  // namespace browser_modifier

BrowserKeyEvent browser_key_event(std::string_view key, std::string_view code, int modifiers);

// The key string of a keydown event, or nullopt when the browser keeps the key.
std::optional<KeyString> key_from_browser(const BrowserKeyEvent& event);

class EscapeDigitPairs {
 public:
  using Clock = std::chrono::steady_clock;
  // How long an Esc waits for its digit: long enough for Esc and a digit pressed together on
  // purpose, short enough that a digit typed after an Esc (closing a window, resetting the
  // calculator) stays a digit: Esc then 0 must not end the program.
  static constexpr std::chrono::milliseconds kWait{100};

  // The keys that a key press at `now` hands to the program (none, one, or the held Esc and the
  // new key); a held Esc whose time has passed goes first.
  std::vector<KeyString> press(const KeyString& key, Clock::time_point now);
  // The held Esc, once its time has passed at `now`.
  std::optional<KeyString> expire(Clock::time_point now);
  // When the held Esc must be let go, or nullopt when none is held.
  std::optional<Clock::time_point> deadline() const {
    return held_since_ ? std::optional(*held_since_ + kWait) : std::nullopt;
  }

 private:
  std::optional<Clock::time_point> held_since_;
};

}  // namespace platform
