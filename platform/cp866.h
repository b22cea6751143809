// The CP866 code page: the character set of the emulated PC. The core stores CP866 bytes only;
// conversion to and from Unicode happens at the edges (front ends, key scripts, the JSON dump).
// Program texts are written in UTF-8 and turned into CP866 at compile time with the _cp suffix,
// so a character outside the code page is a compile error.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// The Unicode character of every CP866 code, with the PC glyphs for the control codes.
// Code 0 is U+0000; use display_glyph for what a person sees.
inline constexpr std::array<char32_t, 256> kCp866ToUnicode = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// What a person sees in a cell holding `code` (code 0 shows as a blank).
constexpr char32_t display_glyph(std::uint8_t code) {
  return code == 0 ? U' ' : kCp866ToUnicode[code];
}

// The CP866 code of a Unicode character, if the code page has it.
constexpr std::optional<std::uint8_t> cp866_from_unicode(char32_t ch) {
  if (ch < 0x80) return static_cast<std::uint8_t>(ch);
  for (int code = 0x80; code < 256; ++code)
    if (kCp866ToUnicode[code] == ch) return static_cast<std::uint8_t>(code);
  for (int code = 1; code < 0x20; ++code)
    if (kCp866ToUnicode[code] == ch) return static_cast<std::uint8_t>(code);
  if (ch == 0x2302) return 0x7F;
  return std::nullopt;
}

// Decodes one UTF-8 character starting at `pos`; advances `pos`. Returns nullopt on malformed
// input: a sequence cut short, a stray continuation byte, and what the standard forbids (a
// longer form than the character needs, a surrogate, a code point above U+10FFFF).
constexpr std::optional<char32_t> decode_utf8(std::string_view text, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (pos >= text.size()) return std::nullopt;
  unsigned char lead = byte(pos);
  int extra = lead < 0x80             ? 0
              : (lead & 0xE0) == 0xC0 ? 1
              : (lead & 0xF0) == 0xE0 ? 2
              : (lead & 0xF8) == 0xF0 ? 3
                                      : -1;
  if (extra < 0 || pos + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
  char32_t ch = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    ch = (ch << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (ch < kSmallest[extra] || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) return std::nullopt;
  pos += static_cast<std::size_t>(extra) + 1;
  return ch;
}

// UTF-8 text to CP866 bytes; nullopt when a character is malformed or outside the code page.
std::optional<std::string> cp866_from_utf8(std::string_view utf8);
// CP866 bytes to UTF-8, each byte as its display glyph.
std::string utf8_from_cp866(std::string_view cp866);
// One Unicode character as UTF-8.
std::string utf8_from_unicode(char32_t ch);
// One Unicode character's UTF-8 bytes, written to `out`, which has room for four; their count.
int encode_utf8(char32_t ch, char* out) noexcept;
// UTF-8 text as it may be shown in a message on a terminal: each character as itself, a control
// character (C0, DEL, C1) or a malformed byte as "?", so that the text cannot move the cursor,
// set a title or clear the screen.
std::string printable_utf8(std::string_view text);
// The number of characters of UTF-8 text, a malformed byte counting as one.
std::size_t utf8_length(std::string_view text);

namespace detail {
consteval std::size_t cp866_length(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++count) {
    auto ch = decode_utf8(utf8, pos);
    if (!ch) throw "malformed UTF-8 in a program text";
  }
  return count;
}

template <char... Utf8>
struct Cp866Text {
  static constexpr char kUtf8[] = {Utf8..., '\0'};
  static constexpr std::size_t kLength = cp866_length({kUtf8, sizeof...(Utf8)});
  static constexpr std::array<char, kLength + 1> kBytes = [] {
    constexpr std::string_view utf8{kUtf8, sizeof...(Utf8)};
    std::array<char, kLength + 1> out{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < kLength; ++i) {
      auto code = cp866_from_unicode(*decode_utf8(utf8, pos));
      if (!code) throw "character outside the CP866 code page in a program text";
      out[i] = static_cast<char>(*code);
    }
    return out;
  }();
};
}  // namespace detail

namespace literals {
// "Что делать ?"_cp is the CP866 text of the UTF-8 literal, checked at compile time.
// The operator takes the characters as a pack (a GNU form that gcc and clang both have): clang 14
// crashes when a diagnostic prints a call of the standard form, whose argument is an object.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Char, Char... Utf8>
consteval std::string_view operator""_cp() {
  static_assert(std::is_same_v<Char, char>, "program texts are plain UTF-8 literals");
  return {detail::Cp866Text<Utf8...>::kBytes.data(), detail::Cp866Text<Utf8...>::kLength};
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
}  // namespace literals

}  // namespace platform
