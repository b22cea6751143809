#include "platform/web/browser_keys.h"

#include <array>
#include <cstdint>

#include "platform/cp866.h"

namespace platform {

namespace {

// Extended codes of a key without a character: plain (and with Shift), with Ctrl, with Alt;
// 0 where the PC gives no key.
struct ExtendedCodes {
  std::string_view code;
  std::uint8_t plain, ctrl, alt;
};

constexpr std::array<ExtendedCodes, 22> kExtendedKeys{{
    {"Home", scan::kHome, 119, 151},
    {"ArrowUp", scan::kUp, 141, 152},
    {"PageUp", scan::kPgUp, 132, 153},
    {"ArrowLeft", scan::kLeft, 115, 155},
    {"ArrowRight", scan::kRight, 116, 157},
    {"End", scan::kEnd, 117, 159},
    {"ArrowDown", scan::kDown, 145, 160},
    {"PageDown", scan::kPgDn, 118, 161},
    {"Insert", scan::kIns, 146, 162},
    {"Delete", scan::kDel, 147, 163},
    // The keypad without NumLock (with it, the key types its digit).
    {"Numpad7", scan::kHome, 119, 0},
    {"Numpad8", scan::kUp, 141, 0},
    {"Numpad9", scan::kPgUp, 132, 0},
    {"Numpad4", scan::kLeft, 115, 0},
    {"Numpad6", scan::kRight, 116, 0},
    {"Numpad1", scan::kEnd, 117, 0},
    {"Numpad2", scan::kDown, 145, 0},
    {"Numpad3", scan::kPgDn, 118, 0},
    {"Numpad0", scan::kIns, 146, 0},
    {"NumpadDecimal", scan::kDel, 147, 0},
    {"Numpad5", 0, 0, 0},
    {"NumpadComma", 0, 0, 0},
}};

KeyString function_key_with(int number, bool shift, bool ctrl, bool alt) {
  // F1-F10: 59-68, Shift 84-93, Ctrl 94-103, Alt 104-113.
  const int base = alt ? 104 : ctrl ? 94 : shift ? 84 : scan::kF1;
  return extended_key(static_cast<std::uint8_t>(base + number - 1));
}

// The number 1..12 of "F1".."F12", or 0.
int function_key_of(std::string_view code) {
  if (code.size() < 2 || code.size() > 3 || code[0] != 'F') return 0;
  int number = 0;
  for (char ch : code.substr(1)) {
    if (ch < '0' || ch > '9') return 0;
    number = number * 10 + (ch - '0');
  }
  return number >= 1 && number <= 12 ? number : 0;
}

// The character that event.key names when the key types one character, or nullopt ("Enter",
// "Dead", "Process" and the other named keys are longer).
std::optional<char32_t> typed_character(std::string_view key) {
  std::size_t pos = 0;
  std::optional<char32_t> ch = decode_utf8(key, pos);
  if (!ch || pos != key.size()) return std::nullopt;
  return ch;
}

}  // namespace

BrowserKeyEvent browser_key_event(std::string_view key, std::string_view code, int modifiers) {
  return {key,
          code,
          (modifiers & browser_modifier::kShift) != 0,
          (modifiers & browser_modifier::kCtrl) != 0,
          (modifiers & browser_modifier::kAlt) != 0,
          (modifiers & browser_modifier::kMeta) != 0};
}

std::optional<KeyString> key_from_browser(const BrowserKeyEvent& event) {
  const bool shift = event.shift, ctrl = event.ctrl, alt = event.alt;
  const std::string_view code = event.code;

  if (int number = function_key_of(code)) {
    if (number > 10) return std::nullopt;  // F11 (full screen) and F12 stay the browser's
    return function_key_with(number, shift, ctrl, alt);
  }
  if (event.meta) return std::nullopt;

  const std::optional<char32_t> typed = typed_character(event.key);
  // A character typed without Ctrl or Alt, or with both (AltGr on some systems).
  if (typed && ctrl == alt) {
    if (*typed < 0x20 || *typed == 0x7F) return std::nullopt;
    if (std::optional<std::uint8_t> cp866 = cp866_from_unicode(*typed)) return ordinary_key(*cp866);
    return std::nullopt;  // a character the PC's code page lacks
  }

  for (const ExtendedCodes& codes : kExtendedKeys) {
    if (codes.code != code) continue;
    const std::uint8_t scan_code = alt ? codes.alt : ctrl ? codes.ctrl : codes.plain;
    if (scan_code == 0) return std::nullopt;
    return extended_key(scan_code);
  }
  if (code == "Enter" || code == "NumpadEnter") return ordinary_key(ctrl ? 10 : code::kEnter);
  if (code == "Escape") return alt ? extended_key(1) : ordinary_key(code::kEsc);
  if (code == "Backspace")
    return alt ? extended_key(14) : ordinary_key(ctrl ? 127 : code::kBackspace);
  if (code == "Tab") {
    if (alt) return std::nullopt;
    return ctrl ? extended_key(148) : shift ? extended_key(15) : ordinary_key(code::kTab);
  }

  // Alt+digit, by the key's place, so that it means the same in every layout.
  if (alt && !ctrl && code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' &&
      code[5] <= '9')
    return function_key(code[5] == '0' ? 10 : code[5] - '0');
  return std::nullopt;
}

std::vector<KeyString> EscapeDigitPairs::press(const KeyString& key, Clock::time_point now) {
  std::vector<KeyString> keys;
  if (std::optional<KeyString> late = expire(now)) keys.push_back(*late);
  const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
  if (held_since_) {
    held_since_.reset();
    if (digit) {
      keys.push_back(function_key(key[0] == '0' ? 10 : key[0] - '0'));
      return keys;
    }
    keys.push_back(ordinary_key(code::kEsc));
  }
  if (key == ordinary_key(code::kEsc)) {
    held_since_ = now;
    return keys;
  }
  keys.push_back(key);
  return keys;
}

std::optional<KeyString> EscapeDigitPairs::expire(Clock::time_point now) {
  if (!held_since_ || now < *held_since_ + kWait) return std::nullopt;
  held_since_.reset();
  return ordinary_key(code::kEsc);
}

}  // namespace platform
