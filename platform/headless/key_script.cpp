/*
 * Reads a key script from left to right in a single pass and returns its keys in order.
 * parse_key_script skips blanks, gives a token that opens with a quote to read_text, which may add
 * several keys or none, and gives any other token to word_key, which makes exactly one. The first
 * token that breaks a rule ends the parse through fail, so a caller gets either the keys of the
 * whole script or a KeyScriptError.
 */
#include "platform/headless/key_script.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "platform/cp866.h"
#include "platform/frontend_texts.h"

namespace platform {

namespace {

struct NamedKey {
  std::string_view name;
  KeyString key;
};

const std::array<NamedKey, 27>& named_keys() {
  static const std::array<NamedKey, 27> keys = {{
      {"Enter", ordinary_key(code::kEnter)},
      {"Esc", ordinary_key(code::kEsc)},
      {"Backspace", ordinary_key(code::kBackspace)},
      {"Tab", ordinary_key(code::kTab)},
      {"Space", ordinary_key(code::kSpace)},
      {"Up", extended_key(scan::kUp)},
      {"Down", extended_key(scan::kDown)},
      {"Left", extended_key(scan::kLeft)},
      {"Right", extended_key(scan::kRight)},
      {"PgUp", extended_key(scan::kPgUp)},
      {"PgDn", extended_key(scan::kPgDn)},
      {"Home", extended_key(scan::kHome)},
      {"End", extended_key(scan::kEnd)},
      {"Ins", extended_key(scan::kIns)},
      {"Del", extended_key(scan::kDel)},
      {"F1", function_key(1)},
      {"F2", function_key(2)},
      {"F3", function_key(3)},
      {"F4", function_key(4)},
      {"F5", function_key(5)},
      {"F6", function_key(6)},
      {"F7", function_key(7)},
      {"F8", function_key(8)},
      {"F9", function_key(9)},
      {"F10", function_key(10)},
      {"F11", function_key(11)},
      {"F12", function_key(12)},
  }};
  return keys;
}

bool is_blank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

[[noreturn]] void fail(const FrontendTexts& texts, std::string_view what, std::string_view token) {
  throw KeyScriptError(filled(texts.key_script, {what, token}));
}

// The byte value of "N" (decimal, 0-255), if that is what `digits` is.
std::optional<std::uint8_t> byte_value(std::string_view digits) {
  // The length limit keeps the number at 999 or less, so it cannot overflow; it also refuses
  // padded forms such as "0065".
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  unsigned value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character that is not a digit, so "6a" leaves `end` short of the
  // end and is refused; a sign fails at once, since the type is unsigned.
  if (error != std::errc{} || end != digits.data() + digits.size() || value > 255)
    return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

KeyString word_key(const FrontendTexts& texts, std::string_view token) {
  // Names match exactly, case included: "enter" is not found here and ends as an unknown key.
  for (const NamedKey& named : named_keys())
    if (named.name == token) return named.key;
  if (token.starts_with("x#")) {
    if (auto scan = byte_value(token.substr(2))) return extended_key(*scan);
    fail(texts, texts.key_scan_code_range, token);
  }
  if (token.starts_with("#")) {
    if (auto code = byte_value(token.substr(1))) return ordinary_key(*code);
    fail(texts, texts.key_code_range, token);
  }
  fail(texts, texts.key_unknown, token);
}

// Reads the quoted text that starts at `pos` and appends its keys; leaves `pos` after it.
void read_text(const FrontendTexts& texts, std::string_view script, std::size_t& pos,
               std::vector<KeyString>& keys) {
  const std::size_t start = pos;
  // `pos` is captured by reference, so an error quotes the script from the opening quote to
  // wherever reading has come.
  auto token_so_far = [&] { return script.substr(start, pos - start); };
  std::string utf8;
  ++pos;  // the opening quote
  for (;;) {
    if (pos >= script.size()) fail(texts, texts.key_text_unclosed, token_so_far());
    char ch = script[pos++];
    if (ch == '"') break;
    if (ch == '\\') {
      if (pos >= script.size()) fail(texts, texts.key_text_unclosed, token_so_far());
      char escaped = script[pos++];
      // Only a quote or a backslash may follow a backslash; the pair adds the second character
      // alone, so \" does not close the text.
      if (escaped != '"' && escaped != '\\') fail(texts, texts.key_text_backslash, token_so_far());
      ch = escaped;
    }
    utf8.push_back(ch);
  }
  // A text must end at a blank or at the end of the script. In "ab"Enter the loop first runs to
  // the end of the word, so that the error shows the whole token.
  if (pos < script.size() && !is_blank(script[pos])) {
    while (pos < script.size() && !is_blank(script[pos])) ++pos;
    fail(texts, texts.key_text_blank, token_so_far());
  }
  // decode_utf8 moves `at` past the character it reads, so the loop has no step of its own. An
  // empty text adds no keys.
  for (std::size_t at = 0; at < utf8.size();) {
    auto ch = decode_utf8(utf8, at);
    if (!ch) fail(texts, texts.key_text_not_utf8, token_so_far());
    auto code = cp866_from_unicode(*ch);
    // The character is filled into the rule first, and fail then fills that rule into the whole
    // message.
    if (!code)
      fail(texts, filled(texts.key_text_character, {utf8_from_unicode(*ch)}), token_so_far());
    keys.push_back(ordinary_key(*code));
  }
}

}  // namespace

std::vector<KeyString> parse_key_script(std::string_view script, Language language) {
  const FrontendTexts& texts = frontend_texts(language);
  std::vector<KeyString> keys;
  std::size_t pos = 0;
  for (;;) {
    while (pos < script.size() && is_blank(script[pos])) ++pos;
    if (pos >= script.size()) return keys;
    if (script[pos] == '"') {
      read_text(texts, script, pos, keys);
      continue;
    }
    // A word runs to the next blank, so a quote in the middle of it does not open a text.
    const std::size_t start = pos;
    while (pos < script.size() && !is_blank(script[pos])) ++pos;
    keys.push_back(word_key(texts, script.substr(start, pos - start)));
  }
}

}  // namespace platform
