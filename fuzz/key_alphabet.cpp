/*
 * Turns fuzzer bytes into keys and keys back into bytes or script text. One table, built on first
 * use, serves both directions: a byte picks an entry by its remainder, and a key is looked up to
 * find its entry. The same bytes also decide how the keys are typed, through the first byte, and
 * in which language, through their number. Text output does not use the table, so keys outside it
 * can still be written as a script.
 */
#include "fuzz/key_alphabet.h"

#include <algorithm>
#include <array>

namespace fuzz {
namespace {

using platform::extended_key;
using platform::function_key;
using platform::KeyString;
using platform::ordinary_key;
namespace scan = platform::scan;
namespace code = platform::code;

// The order is a format: inserting or removing an entry changes what stored byte inputs type. The
// list has 108 entries, so indexes fit a byte and stay below 128. With more than 128 entries, a
// script could begin with a byte that typed_ahead() takes for its flag.
std::vector<KeyString> make_alphabet() {
  std::vector<KeyString> keys;
  // What the number cells, the menus and the calculator read, Enter and the digits twice so that
  // random bytes type numbers and accept them often.
  for (char c : std::string("0123456789.-+*/~`()iIqQmMrReEaA8246 xyz,"))
    keys.push_back(ordinary_key(c));
  // Repeats add weight, since each entry is hit by its own bytes. 256 is 2 * 108 + 40, so the 40
  // entries of the first string get three bytes each and the later ones two.
  for (char c : std::string("0123456789.")) keys.push_back(ordinary_key(c));
  // The calculator's letters on the Russian layout (Ш ш Й й Ь ь К к У у Ф ф), its legend's М, and
  // a few letters that mean nothing anywhere.
  for (int c : {152, 232, 137, 169, 156, 236, 138, 170, 147, 227, 148, 228, 140, 128, 175, 255})
    keys.push_back(ordinary_key(static_cast<std::uint8_t>(c)));
  for (int i = 0; i < 4; ++i) keys.push_back(ordinary_key(code::kEnter));
  for (int i = 0; i < 2; ++i) keys.push_back(ordinary_key(code::kEsc));
  for (int i = 0; i < 2; ++i) keys.push_back(ordinary_key(code::kBackspace));
  keys.push_back(ordinary_key(code::kTab));
  for (std::uint8_t s : {scan::kUp, scan::kDown, scan::kLeft, scan::kRight, scan::kPgUp,
                         scan::kPgDn, scan::kHome, scan::kEnd, scan::kIns, scan::kDel})
    keys.push_back(extended_key(s));
  for (int i = 0; i < 2; ++i) keys.push_back(extended_key(scan::kPgDn));
  for (int i = 0; i < 2; ++i) keys.push_back(extended_key(scan::kDown));
  // F3 and F4 twice: the graph and the analysis window of transient_analysis's results, the
  // exploration and the sound of signal_synthesis's graph.
  for (int n : {1, 5, 10, 1, 5, 10, 2, 3, 4, 3, 4, 9, 11, 12}) keys.push_back(function_key(n));
  // Extended keys that no screen knows: Alt+X, Ctrl+Left, and scan codes 0 and 255.
  for (int s : {45, 115, 0, 255}) keys.push_back(extended_key(static_cast<std::uint8_t>(s)));
  return keys;
}

const std::vector<KeyString>& alphabet() {
  // Built once and never changed, so the span and the iterators taken from it stay valid.
  static const std::vector<KeyString> keys = make_alphabet();
  return keys;
}

std::string token_of(const KeyString& key) {
  if (key.size() == 2 && key[0] == '\0') {
    const auto s = static_cast<std::uint8_t>(key[1]);
    // Function keys are extended keys too, so they are named before the scan code is looked at.
    // Extended keys without a name fall through to a number, such as x#115 for Ctrl+Left.
    if (int f = platform::function_key_number(key)) return "F" + std::to_string(f);
    switch (s) {
      case scan::kUp:
        return "Up";
      case scan::kDown:
        return "Down";
      case scan::kLeft:
        return "Left";
      case scan::kRight:
        return "Right";
      case scan::kPgUp:
        return "PgUp";
      case scan::kPgDn:
        return "PgDn";
      case scan::kHome:
        return "Home";
      case scan::kEnd:
        return "End";
      case scan::kIns:
        return "Ins";
      case scan::kDel:
        return "Del";
      default:
        return "x#" + std::to_string(s);
    }
  }
  // An empty key string makes at() throw instead of reading past the end.
  const auto c = static_cast<std::uint8_t>(key.at(0));
  switch (c) {
    case code::kEnter:
      return "Enter";
    case code::kEsc:
      return "Esc";
    case code::kBackspace:
      return "Backspace";
    case code::kTab:
      return "Tab";
    case code::kSpace:
      return "Space";
    default:
      return "#" + std::to_string(c);
  }
}

bool quotable(const KeyString& key) {
  // Space (0x20) is left out and gets its own token. Bytes from 128 up fail one of the two bounds
  // whether char is signed or not.
  return key.size() == 1 && key[0] >= 0x21 && key[0] < 0x7F;
}

}  // namespace

std::span<const KeyString> key_alphabet() {
  return alphabet();
}

std::vector<KeyString> keys_from_bytes(std::span<const std::uint8_t> bytes) {
  const auto& keys = alphabet();
  std::vector<KeyString> out;
  out.reserve(bytes.size());
  // Byte 200 gives entry 200 - 108 = 92, which is F10. An empty input gives no keys.
  for (std::uint8_t b : bytes) out.push_back(keys[b % keys.size()]);
  return out;
}

bool typed_ahead(std::span<const std::uint8_t> bytes) {
  // The first byte is still a key as well: 200 selects typing ahead and also types F10.
  return !bytes.empty() && bytes[0] >= 128;
}

platform::Language language_of(std::span<const std::uint8_t> bytes) {
  // Adding or dropping a single byte switches the language; an empty input runs in Russian.
  return bytes.size() % 2 == 1 ? platform::Language::kEnglish : platform::Language::kRussian;
}

std::optional<std::vector<std::uint8_t>> bytes_from_keys(const std::vector<KeyString>& keys) {
  const auto& known = alphabet();
  std::vector<std::uint8_t> out;
  for (const KeyString& key : keys) {
    // The first match wins, so '8', present at 8, 31 and 48, comes back as 8. Keys survive the way
    // to bytes and back, but bytes may not: 48 returns as 8.
    auto it = std::find(known.begin(), known.end(), key);
    if (it == known.end()) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(it - known.begin()));
  }
  return out;
}

// Comment lines vanish whole, the typed-ahead mark included, so that mark has to be looked for in
// the original text. Blank lines stay, and the last line gains a newline if it had none.
std::string script_of_corpus_file(std::string_view text) {
  std::string script;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string_view::npos && line[first] == ';') continue;
    script += line;
    script += '\n';
  }
  return script;
}

// Neighbouring printable keys share one quoted string and other keys become tokens between spaces:
// 1, 2, Enter, 3 gives "12" Enter "3".
std::string key_script_of(const std::vector<KeyString>& keys) {
  std::string script;
  bool in_quotes = false;
  for (const KeyString& key : keys) {
    if (quotable(key)) {
      if (!in_quotes) script += script.empty() ? "\"" : " \"";
      in_quotes = true;
      // Without the backslash, a typed quote would end the string early.
      if (key[0] == '"' || key[0] == '\\') script += '\\';
      script += key[0];
      continue;
    }
    if (in_quotes) script += '"';
    in_quotes = false;
    if (!script.empty()) script += ' ';
    script += token_of(key);
  }
  if (in_quotes) script += '"';
  return script;
}

}  // namespace fuzz
