// Key strings as the PC's keyboard services return them: one character (a CP866 code) for an
// ordinary key; a zero character followed by the scan code for an extended key.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

using KeyString = std::string;

inline KeyString ordinary_key(std::uint8_t code) {
  return KeyString(1, static_cast<char>(code));
}
inline KeyString extended_key(std::uint8_t scan) {
  return KeyString{'\0', static_cast<char>(scan)};
}

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
}  // namespace scan

// Codes of the ordinary keys that have names.
namespace code {
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kSpace = 32;
}  // namespace code

// The function key 1..12 that a key string is, or 0.
inline int function_key_number(const KeyString& key) {
  if (key.size() != 2 || key[0] != '\0') return 0;
  auto scan = static_cast<std::uint8_t>(key[1]);
  if (scan >= scan::kF1 && scan <= scan::kF10) return scan - scan::kF1 + 1;
  if (scan == scan::kF11) return 11;
  if (scan == scan::kF12) return 12;
  return 0;
}
inline KeyString function_key(int number) {
  return number <= 10 ? extended_key(static_cast<std::uint8_t>(scan::kF1 + number - 1))
                      : extended_key(number == 11 ? scan::kF11 : scan::kF12);
}

}  // namespace platform
