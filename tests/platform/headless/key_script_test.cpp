/*
 * Checks how a key script, a string of tokens set apart by blanks, becomes a list of key strings
 * or is refused. The first test compares whole lists, the second looks for the faulty token in the
 * message of the thrown error, and the third holds quoted texts to strict UTF-8. The tests share
 * no state, so a row can be added or dropped on its own.
 */
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::extended_key;
using platform::KeyString;
using platform::ordinary_key;
using platform::parse_key_script;

TEST(KeyScript, TokensBecomeKeyStrings) {
  struct Case {
    std::string script;
    std::vector<KeyString> keys;
  };
  // The extended codes are not one run: F10 is 68, yet F11 is 133. A quoted text gives one key for
  // each character, so "1.5" is three keys and an empty text none.
  const Case cases[] = {
      {"", {}},
      {"  \t\n ", {}},
      {"Enter Esc Backspace Tab Space",
       {ordinary_key(13), ordinary_key(27), ordinary_key(8), ordinary_key(9), ordinary_key(32)}},
      {"Up Down Left Right PgUp PgDn Home End Ins Del",
       {extended_key(72), extended_key(80), extended_key(75), extended_key(77), extended_key(73),
        extended_key(81), extended_key(71), extended_key(79), extended_key(82), extended_key(83)}},
      {"F1 F5 F10 F11 F12",
       {extended_key(59), extended_key(63), extended_key(68), extended_key(133),
        extended_key(134)}},
      {"#0 #65 #255 x#0 x#59 x#255",
       {ordinary_key(0), ordinary_key(65), ordinary_key(255), extended_key(0), extended_key(59),
        extended_key(255)}},
      {"\"1.5\"", {ordinary_key('1'), ordinary_key('.'), ordinary_key('5')}},
      // A text keeps its blanks, types Cyrillic as CP866 and reads the two escapes.
      {"\"Да ё\"", {ordinary_key(0x84), ordinary_key(0xA0), ordinary_key(' '), ordinary_key(0xF1)}},
      {R"("a\"b\\c")",
       {ordinary_key('a'), ordinary_key('"'), ordinary_key('b'), ordinary_key('\\'),
        ordinary_key('c')}},
      {"\"\" Enter", {ordinary_key(13)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_key_script(c.script), c.keys) << "script " << c.script;
  }
}

TEST(KeyScript, ErrorsNameTheToken) {
  struct Case {
    std::string script;
    std::string token;  // what the message must quote
  };
  // Names and the x prefix are case-sensitive. An unclosed text is quoted from its opening mark,
  // while a bad escape ends the quotation at that escape.
  const Case cases[] = {
      {"Enter Foo Esc", "'Foo'"},
      {"enter", "'enter'"},
      {"F13", "'F13'"},
      {"#256", "'#256'"},
      {"#", "'#'"},
      {"#-1", "'#-1'"},
      {"#1a", "'#1a'"},
      {"x#300", "'x#300'"},
      {"x#", "'x#'"},
      {"X#5", "'X#5'"},
      {"\"abc", "'\"abc'"},
      {"\"abc\\\"", "'\"abc\\\"'"},
      {R"("a\n")", R"('"a\n')"},
      {"\"ab\"Enter", "'\"ab\"Enter'"},
      {"Enter\"ab\"", "'Enter\"ab\"'"},
      {"\"€\"", "'€'"},
  };
  for (const Case& c : cases) {
    try {
      parse_key_script(c.script);
      ADD_FAILURE() << "no error for " << c.script;
    } catch (const platform::KeyScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(c.token), std::string::npos)
          << "script " << c.script << " gave: " << error.what();
    }
  }
}

// A text must be UTF-8 as the standard has it: "1\xc0\xaf2" is not "1/2".
TEST(KeyScript, TextsInForbiddenUtf8FormsAreRefused) {
  // The first literal is in two pieces because a hex escape takes in every hex digit that follows,
  // so the 2 would join \xaf.
  for (std::string text :
       {"1\xc0\xaf"
        "2",
        "\xe0\x80\xaf", "\xf0\x80\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xd0"}) {
    try {
      parse_key_script("\"" + text + "\"");
      ADD_FAILURE() << "taken: " << testing::PrintToString(text);
    } catch (const platform::KeyScriptError& error) {
      EXPECT_NE(std::string(error.what()).find("UTF-8"), std::string::npos) << error.what();
    }
  }
  // The accepted counterpart: '1', a plain slash and one two-byte Cyrillic letter make 3 keys out
  // of 4 bytes.
  EXPECT_EQ(parse_key_script("\"1/\xd0\x96\"").size(), 3u);
}

}  // namespace
