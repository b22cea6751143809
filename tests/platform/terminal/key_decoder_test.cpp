#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using Status = DecodedKey::Status;

KeyString ext(int scan) {
  return extended_key(static_cast<std::uint8_t>(scan));
}
KeyString chr(int code) {
  return ordinary_key(static_cast<std::uint8_t>(code));
}

struct KeyCase {
  std::string bytes;
  KeyString key;
  std::size_t used;
};

// Everything a complete key press can look like, from the terminals in common use.
const std::vector<KeyCase> kKeyCases = {
    // Function keys: xterm SS3 / CSI forms, VT220 tilde forms, the Linux console, rxvt.
    {"\x1bOP", ext(59), 3},
    {"\x1bOQ", ext(60), 3},
    {"\x1bOR", ext(61), 3},
    {"\x1bOS", ext(62), 3},
    {"\x1b[11~", ext(59), 5},
    {"\x1b[12~", ext(60), 5},
    {"\x1b[13~", ext(61), 5},
    {"\x1b[14~", ext(62), 5},
    {"\x1b[15~", ext(63), 5},
    {"\x1b[17~", ext(64), 5},
    {"\x1b[18~", ext(65), 5},
    {"\x1b[19~", ext(66), 5},
    {"\x1b[20~", ext(67), 5},
    {"\x1b[21~", ext(68), 5},
    {"\x1b[23~", ext(133), 5},
    {"\x1b[24~", ext(134), 5},
    {"\x1b[[A", ext(59), 4},
    {"\x1b[[E", ext(63), 4},
    {"\x1b[1;2P", ext(59), 6},
    {"\x1b[15;5~", ext(63), 7},
    // Cursor and editing keys in normal and application mode, with modifiers.
    {"\x1b[A", ext(72), 3},
    {"\x1b[B", ext(80), 3},
    {"\x1b[C", ext(77), 3},
    {"\x1b[D", ext(75), 3},
    {"\x1bOA", ext(72), 3},
    {"\x1bOB", ext(80), 3},
    {"\x1bOC", ext(77), 3},
    {"\x1bOD", ext(75), 3},
    {"\x1b[1;5A", ext(72), 6},
    {"\x1b[5~", ext(73), 4},
    {"\x1b[6~", ext(81), 4},
    {"\x1b[H", ext(71), 3},
    {"\x1b[F", ext(79), 3},
    {"\x1bOH", ext(71), 3},
    {"\x1bOF", ext(79), 3},
    {"\x1b[1~", ext(71), 4},
    {"\x1b[4~", ext(79), 4},
    {"\x1b[7~", ext(71), 4},
    {"\x1b[8~", ext(79), 4},
    {"\x1b[2~", ext(82), 4},
    {"\x1b[3~", ext(83), 4},
    {"\x1b[Z", ext(15), 3},
    // Enter, Backspace in all its forms, Tab, Esc.
    {"\r", chr(13), 1},
    {"\n", chr(13), 1},
    {"\x7f", chr(8), 1},
    {"\b", chr(8), 1},
    {"\t", chr(9), 1},
    {"\x1b", chr(27), 1},
    // Printable ASCII and control characters.
    {"a", chr('a'), 1},
    {" ", chr(32), 1},
    {"~", chr('~'), 1},
    {"H", chr('H'), 1},
    {"\x03", chr(3), 1},
    // The keypad in application mode: digits, operators, Enter.
    {"\x1bOp", chr('0'), 3},
    {"\x1bOx", chr('8'), 3},
    {"\x1bOy", chr('9'), 3},
    {"\x1bOk", chr('+'), 3},
    {"\x1bOm", chr('-'), 3},
    {"\x1bOn", chr('.'), 3},
    {"\x1bOj", chr('*'), 3},
    {"\x1bOo", chr('/'), 3},
    {"\x1bOM", chr(13), 3},
    // Russian layout: UTF-8 to CP866.
    {"й", chr(169), 2},
    {"Й", chr(137), 2},
    {"а", chr(160), 2},
    {"р", chr(224), 2},
    {"я", chr(239), 2},
    {"ё", chr(241), 2},
    {"Ё", chr(240), 2},
    {"№", chr(252), 3},
    // Esc (or Alt) and a digit: F1..F9, 0 for F10.
    {"\x1b"
     "1",
     ext(59), 2},
    {"\x1b"
     "2",
     ext(60), 2},
    {"\x1b"
     "5",
     ext(63), 2},
    {"\x1b"
     "0",
     ext(68), 2},
    {"\x1b[49;3u", ext(59), 7},
    {"\x1b[50;3u", ext(60), 7},
    {"\x1b[27;3;48~", ext(68), 10},
    // Esc before another key: Esc alone, the key follows.
    {"\x1bx", chr(27), 1},
    {"\x1b\x1b[A", chr(27), 1},
};

TEST(KeyDecoder, DecodesEveryKindOfKey) {
  for (const auto& [bytes, key, used] : kKeyCases) {
    DecodedKey decoded = decode_key(bytes, false);
    EXPECT_EQ(decoded.status, Status::kKey) << testing::PrintToString(bytes);
    EXPECT_EQ(decoded.key, key) << testing::PrintToString(bytes);
    EXPECT_EQ(decoded.used, used) << testing::PrintToString(bytes);
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASequenceOnlyWhileMoreMayFollow) {
  for (std::string prefix :
       {"\x1b", "\x1b[", "\x1b[1", "\x1b[15;", "\x1bO", "\xd0", "\xe2\x84", "\x1b_Gi=31;OK"}) {
    EXPECT_EQ(decode_key(prefix, true).status, Status::kNeedMore) << testing::PrintToString(prefix);
    DecodedKey late = decode_key(prefix, false);
    EXPECT_NE(late.status, Status::kNeedMore) << testing::PrintToString(prefix);
    EXPECT_GE(late.used, 1u);
  }
  // After the Esc delay, a lone Esc (or the start of a sequence that never came) is Esc.
  EXPECT_EQ(decode_key("\x1b", false).key, chr(27));
  EXPECT_EQ(decode_key("\x1b[", false).key, chr(27));
}

TEST(KeyDecoder, SwallowsTerminalRepliesAndUnknownSequences) {
  for (std::string reply :
       {"\x1b[?62;4;22c", "\x1b_Gi=31;OK\x1b\\", "\x1bP>|xterm(390)\x1b\\",
        "\x1b]11;rgb:0000/0000/0000\a", "\x1b[99~", "\x1b[200~", "\x1b[I", "\x1b[<0;10;5M"}) {
    DecodedKey decoded = decode_key(reply + "a", false);
    EXPECT_EQ(decoded.status, Status::kIgnored) << testing::PrintToString(reply);
    EXPECT_EQ(decoded.used, reply.size()) << testing::PrintToString(reply);
  }
  // Characters outside the code page and malformed UTF-8 give no key.
  EXPECT_EQ(decode_key("€", false).status, Status::kIgnored);
  EXPECT_EQ(decode_key("\xff", false).status, Status::kIgnored);
  EXPECT_EQ(decode_key(std::string("\0", 1), false).status, Status::kIgnored);
  // What UTF-8 forbids is no character: longer forms than a character needs ("/" in two, three
  // and four bytes, the largest two-byte overlong), surrogates, code points above U+10FFFF.
  for (std::string forbidden :
       {"\xc0\xaf", "\xc1\xbf", "\xe0\x80\xaf", "\xf0\x80\x80\xaf", "\xed\xa0\x80", "\xed\xbf\xbf",
        "\xf4\x90\x80\x80", "\xf7\xbf\xbf\xbf"}) {
    DecodedKey decoded = decode_key(forbidden + "2", false);
    EXPECT_EQ(decoded.status, Status::kIgnored) << testing::PrintToString(forbidden);
    EXPECT_EQ(decoded.used, forbidden.size()) << testing::PrintToString(forbidden);
  }
}

TEST(KeyDecoder, TheTerminalsOwnSequencesComeFirst) {
  KeySequenceTable table = {
      {"\x1b[M", function_key(1)}, {"\x1b[[Z", function_key(2)}, {"\x1bOPx", function_key(3)}};
  EXPECT_EQ(decode_key("\x1b[M", false, table).key, function_key(1));
  EXPECT_EQ(decode_key("\x1b[[Z", false, table).key, function_key(2));
  // While a longer entry may still complete, wait; without more, the usual meaning holds.
  EXPECT_EQ(decode_key("\x1bOP", true, table).status, Status::kNeedMore);
  EXPECT_EQ(decode_key("\x1bOP", false, table).key, function_key(1));
  EXPECT_EQ(decode_key("\x1bOPx", true, table).key, function_key(3));
}

TEST(KeyDecoder, ASequenceOfKeysDecodesOneAtATime) {
  std::string input =
      "\x1b[Aй\x1b"
      "1\r";
  std::vector<KeyString> keys;
  while (!input.empty()) {
    DecodedKey decoded = decode_key(input, false);
    ASSERT_NE(decoded.status, Status::kNeedMore);
    if (decoded.status == Status::kKey) keys.push_back(decoded.key);
    input.erase(0, decoded.used);
  }
  EXPECT_EQ(keys, (std::vector<KeyString>{ext(72), chr(169), ext(59), chr(13)}));
}

}  // namespace
}  // namespace platform
