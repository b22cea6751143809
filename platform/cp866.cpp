/*
 * Converts between UTF-8 and the one-byte codes of the cells, and cleans or counts UTF-8 text.
 * Reading goes through decode_utf8, which moves the position only when it succeeds, and new UTF-8
 * is built by encode_utf8. The conversion to CP866 gives up at the first bad character, while the
 * cleaning and counting functions step over one byte and go on.
 */
#include "platform/cp866.h"

namespace platform {

std::optional<std::string> cp866_from_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    auto ch = decode_utf8(utf8, pos);
    if (!ch) return std::nullopt;
    auto code = cp866_from_unicode(*ch);
    if (!code) return std::nullopt;
    out.push_back(static_cast<char>(*code));
  }
  return out;
}

// The number's size picks the length: U+2116 is below 0x10000, so it becomes the three bytes E2 84
// 96.
int encode_utf8(char32_t ch, char* out) noexcept {
  if (ch < 0x80) {
    out[0] = static_cast<char>(ch);
    return 1;
  }
  if (ch < 0x800) {
    out[0] = static_cast<char>(0xC0 | (ch >> 6));
    out[1] = static_cast<char>(0x80 | (ch & 0x3F));
    return 2;
  }
  if (ch < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (ch >> 12));
    out[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (ch & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | ((ch >> 18) & 0x07));
  out[1] = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (ch & 0x3F));
  return 4;
}

std::string utf8_from_unicode(char32_t ch) {
  char bytes[4];
  return std::string(bytes, static_cast<std::size_t>(encode_utf8(ch, bytes)));
}

std::string utf8_from_cp866(std::string_view cp866) {
  std::string out;
  // Two bytes suit a Cyrillic letter; a frame character takes three, and then the string grows by
  // itself.
  out.reserve(cp866.size() * 2);
  for (char byte : cp866) out += utf8_from_unicode(display_glyph(static_cast<std::uint8_t>(byte)));
  return out;
}

std::string printable_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const auto ch = decode_utf8(text, pos);
    if (!ch) {
      out += '?';
      // The failed decode left pos at start, so without this step the loop would not end.
      pos = start + 1;
    } else if (*ch < 0x20 || (*ch >= 0x7F && *ch < 0xA0)) {
      out += '?';
    } else {
      out += text.substr(start, pos - start);
    }
  }
  return out;
}

std::size_t utf8_length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) {
    const std::size_t start = pos;
    if (!decode_utf8(text, pos)) pos = start + 1;
  }
  return count;
}

}  // namespace platform
