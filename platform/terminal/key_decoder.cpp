/*
 * Turns the bytes a terminal sends into key codes, one key per call. decode_key tries the given
 * sequence table first, then hands escape sequences to decode_escape, which branches on the second
 * byte, and bytes from 0x80 up to decode_utf8_character. Each key or ignored result tells how many
 * bytes it used, and decoding goes on after them. When the input stops in mid-sequence,
 * more_may_follow decides between waiting and settling for what is there. No state is kept between
 * calls.
 */
#include "platform/terminal/key_decoder.h"

#include <cstdint>

#include "platform/cp866.h"

namespace platform {
namespace {

using Status = DecodedKey::Status;
constexpr char kEscChar = '\x1b';

DecodedKey key(KeyString key, std::size_t used) {
  return {Status::kKey, std::move(key), used};
}
DecodedKey ignored(std::size_t used) {
  return {Status::kIgnored, {}, used};
}
DecodedKey need_more() {
  return {};
}

// Digits follow the keyboard row: 1 to 9 give F1 to F9, and 0 gives F10.
KeyString function_key_for_digit(char digit) {
  return function_key(digit == '0' ? 10 : digit - '0');
}

// A key given by its Unicode character and an xterm modifier number (1 + shift 1 + alt 2 + ctrl 4).
DecodedKey character_key(long code, long modifier, std::size_t used) {
  // Taking 1 off leaves a bit mask: modifier 3 gives 2, alt, and modifier 5 gives 4, ctrl. Values
  // of 0 and 1 both mean no modifier.
  bool alt = modifier > 1 && ((modifier - 1) & 2) != 0;
  bool ctrl = modifier > 1 && ((modifier - 1) & 4) != 0;
  if (alt && code >= '0' && code <= '9')
    return key(function_key_for_digit(static_cast<char>(code)), used);
  if (code == 127 || code == 8) return key(ordinary_key(code::kBackspace), used);
  // Ctrl with a letter becomes its control code, in either case: 'c' is 0x63, and its low five
  // bits give 3, the byte a terminal sends for Ctrl+C in its plain form.
  if (ctrl && ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')))
    return key(ordinary_key(static_cast<std::uint8_t>(code & 0x1F)), used);
  // The code may come straight from digits in the input, so its range is checked before the cast
  // to a character.
  if (code <= 0 || code > 0x10FFFF) return ignored(used);
  auto cp = cp866_from_unicode(static_cast<char32_t>(code));
  if (!cp || *cp == 0) return ignored(used);
  return key(ordinary_key(*cp), used);
}

// The numbers of a CSI parameter string such as "1;5"; sub-parameters after ':' are skipped.
std::vector<long> parameters(std::string_view text) {
  // Starting with one zero means params[0] exists even for an empty string. "1;5" gives 1 and 5,
  // "97:65;5" gives 97 and 5, and ";5" gives 0 and 5.
  std::vector<long> numbers{0};
  bool in_sub = false;
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(0);
      in_sub = false;
    } else if (c == ':') {
      in_sub = true;
    } else if (c >= '0' && c <= '9' && !in_sub && numbers.back() < 1'000'000) {
      // Digits are dropped once the number has reached a million, so it stays below ten million
      // and cannot overflow.
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

DecodedKey tilde_key(long number, const std::vector<long>& params, std::size_t used) {
  switch (number) {
    case 1:
    case 7:
      return key(extended_key(scan::kHome), used);
    case 2:
      return key(extended_key(scan::kIns), used);
    case 3:
      return key(extended_key(scan::kDel), used);
    case 4:
    case 8:
      return key(extended_key(scan::kEnd), used);
    case 5:
      return key(extended_key(scan::kPgUp), used);
    case 6:
      return key(extended_key(scan::kPgDn), used);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return key(function_key(static_cast<int>(number - 10)), used);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      // The numbering skips 16, so the offset grows by one: 15 is F5, and 17 is F6.
      return key(function_key(static_cast<int>(number - 11)), used);
    case 23:
      return key(function_key(11), used);
    case 24:
      return key(function_key(12), used);
    case 27:  // xterm's modifyOtherKeys: CSI 27 ; modifier ; code ~
      // The modifier comes before the code here, the reverse of the form ending in u: 27;5;97 is
      // Ctrl+A.
      if (params.size() >= 3) return character_key(params[2], params[1], used);
      return ignored(used);
    default:
      return ignored(used);
  }
}

// ESC [ ... final
DecodedKey decode_csi(std::string_view input, bool more_may_follow) {
  // The Linux console's F1..F5: ESC [ [ A..E.
  if (input.size() >= 3 && input[2] == '[') {
    if (input.size() < 4) return more_may_follow ? need_more() : key(ordinary_key(code::kEsc), 1);
    char c = input[3];
    if (c >= 'A' && c <= 'E') return key(function_key(c - 'A' + 1), 4);
    return ignored(4);
  }
  // Bytes 0x20 to 0x3F are parameters and intermediates; the first byte outside that range should
  // be the final one.
  std::size_t pos = 2;
  while (pos < input.size() && static_cast<unsigned char>(input[pos]) >= 0x20 &&
         static_cast<unsigned char>(input[pos]) <= 0x3F)
    ++pos;
  if (pos >= input.size()) return more_may_follow ? need_more() : key(ordinary_key(code::kEsc), 1);
  unsigned char final_byte = static_cast<unsigned char>(input[pos]);
  std::size_t used = pos + 1;
  // The offending byte stays unread: ESC [ 1 followed by another ESC drops three bytes, and the
  // second ESC starts a sequence of its own.
  if (final_byte < 0x40 || final_byte > 0x7E) return ignored(pos);  // broken sequence
  std::string_view body = input.substr(2, pos - 2);
  if (!body.empty() && (body[0] == '?' || body[0] == '<' || body[0] == '>' || body[0] == '='))
    return ignored(used);  // a reply of the terminal (device attributes, reports)
  auto params = parameters(body);
  // Cursor keys ignore their parameters, so ESC [ 1;5 A gives plain Up.
  switch (final_byte) {
    case 'A':
      return key(extended_key(scan::kUp), used);
    case 'B':
      return key(extended_key(scan::kDown), used);
    case 'C':
      return key(extended_key(scan::kRight), used);
    case 'D':
      return key(extended_key(scan::kLeft), used);
    case 'H':
      return key(extended_key(scan::kHome), used);
    case 'F':
      return key(extended_key(scan::kEnd), used);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return key(function_key(final_byte - 'P' + 1), used);
    case 'Z':
      return key(extended_key(15), used);  // Shift+Tab
    case '~':
    case '$':
    case '^':
    case '@':
      return tilde_key(params[0], params, used);
    case 'u':
      // A missing modifier counts as 1, which means none.
      return character_key(params[0], params.size() > 1 ? params[1] : 1, used);
    default:
      return ignored(used);
  }
}

// ESC O x: cursor keys in application mode, F1..F4, and the keypad in application mode.
DecodedKey decode_ss3(std::string_view input, bool more_may_follow) {
  std::size_t pos = 2;
  while (pos < input.size() && input[pos] >= '0' && input[pos] <= '9') ++pos;  // a modifier
  // With nothing more to come, only the ESC is used up, as the Esc key, and the O is decoded next
  // as a typed letter.
  if (pos >= input.size()) return more_may_follow ? need_more() : key(ordinary_key(code::kEsc), 1);
  char c = input[pos];
  std::size_t used = pos + 1;
  switch (c) {
    case 'A':
      return key(extended_key(scan::kUp), used);
    case 'B':
      return key(extended_key(scan::kDown), used);
    case 'C':
      return key(extended_key(scan::kRight), used);
    case 'D':
      return key(extended_key(scan::kLeft), used);
    case 'H':
      return key(extended_key(scan::kHome), used);
    case 'F':
      return key(extended_key(scan::kEnd), used);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return key(function_key(c - 'P' + 1), used);
    case 'M':
      return key(ordinary_key(code::kEnter), used);
    case 'j':
      return key(ordinary_key('*'), used);
    case 'k':
      return key(ordinary_key('+'), used);
    case 'l':
      return key(ordinary_key('+'), used);  // the VT220 keypad comma sits where + is
    case 'm':
      return key(ordinary_key('-'), used);
    case 'n':
      return key(ordinary_key('.'), used);
    case 'o':
      return key(ordinary_key('/'), used);
    case 'X':
      return key(ordinary_key('='), used);
    default:
      // Keypad digits run in step with the letters: 'p' is 0, 's' is 3 and 'y' is 9.
      if (c >= 'p' && c <= 'y')
        return key(ordinary_key(static_cast<std::uint8_t>('0' + (c - 'p'))), used);
      return ignored(used);
  }
}

// ESC _ / ESC P / ESC ] / ESC ^ / ESC X strings, ended by ST (ESC \) or, for OSC, BEL.
DecodedKey decode_string(std::string_view input, bool more_may_follow) {
  for (std::size_t pos = 2; pos < input.size(); ++pos) {
    if (input[pos] == '\a') return ignored(pos + 1);
    if (input[pos] == kEscChar) {
      // An ESC at the very end may be the first half of ST, so the string does not count as ended
      // yet.
      if (pos + 1 >= input.size()) break;
      // Any other byte after ESC means the string was broken off; the ESC is left unread to begin
      // the next sequence.
      return ignored(input[pos + 1] == '\\' ? pos + 2 : pos);
    }
  }
  return more_may_follow ? need_more() : key(ordinary_key(code::kEsc), 1);
}

DecodedKey decode_escape(std::string_view input, bool more_may_follow) {
  // A lone ESC is either the Esc key or the start of a sequence, and only the lack of further
  // bytes tells them apart.
  if (input.size() == 1) return more_may_follow ? need_more() : key(ordinary_key(code::kEsc), 1);
  char next = input[1];
  if (next == '[') return decode_csi(input, more_may_follow);
  if (next == 'O') return decode_ss3(input, more_may_follow);
  if (next == '_' || next == 'P' || next == ']' || next == '^' || next == 'X')
    return decode_string(input, more_may_follow);
  if (next >= '0' && next <= '9') return key(function_key_for_digit(next), 2);
  return key(ordinary_key(code::kEsc), 1);  // Alt+key, or Esc typed before the next key
}

DecodedKey decode_utf8_character(std::string_view input, bool more_may_follow) {
  auto lead = static_cast<unsigned char>(input[0]);
  std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
  // A continuation byte without a lead, or a byte from 0xF8 up, cannot start a character and is
  // dropped alone.
  if (length == 0) return ignored(1);
  // This comes before the length check so that a broken character is not waited for. 0xD0 followed
  // by 'a' drops one byte and keeps the 'a'.
  for (std::size_t i = 1; i < length && i < input.size(); ++i)
    if ((static_cast<unsigned char>(input[i]) & 0xC0) != 0x80) return ignored(i);
  if (input.size() < length) return more_may_follow ? need_more() : ignored(input.size());
  std::size_t pos = 0;
  auto ch = decode_utf8(input.substr(0, length), pos);
  if (!ch) return ignored(length);
  return character_key(static_cast<long>(*ch), 1, length);
}

}  // namespace

DecodedKey decode_key(std::string_view input, bool more_may_follow, const KeySequenceTable& table) {
  if (input.empty()) return need_more();
  // The terminal's own description comes first; the longest sequence wins.
  const std::pair<std::string, KeyString>* best = nullptr;
  bool longer_possible = false;
  for (const auto& entry : table) {
    const std::string& sequence = entry.first;
    // An empty sequence would match any input and use no bytes, so decoding would not advance.
    if (sequence.empty()) continue;
    if (input.substr(0, sequence.size()) == sequence) {
      // Among equal sequences the first entry stays, since only a longer one replaces it.
      if (!best || sequence.size() > best->first.size()) best = &entry;
    } else if (sequence.size() > input.size() && sequence.compare(0, input.size(), input) == 0) {
      longer_possible = true;
    }
  }
  // A full match also waits while a longer entry could still be completed. Once no more bytes may
  // follow, the best match so far is taken.
  if (longer_possible && more_may_follow) return need_more();
  if (best) return key(best->second, best->first.size());

  auto byte = static_cast<unsigned char>(input[0]);
  if (byte == static_cast<unsigned char>(kEscChar)) return decode_escape(input, more_may_follow);
  // Backspace and Enter are picked out before the general ASCII case, so both of their byte forms
  // give one key code.
  if (byte == 127 || byte == 8) return key(ordinary_key(code::kBackspace), 1);
  if (byte == '\r' || byte == '\n') return key(ordinary_key(code::kEnter), 1);
  if (byte == 0) return ignored(1);
  // The remaining control bytes pass unchanged, so Ctrl+A arrives as 1, the same code
  // character_key works out.
  if (byte < 0x80) return key(ordinary_key(byte), 1);
  return decode_utf8_character(input, more_may_follow);
}

}  // namespace platform
