// Build-time generator of the adapter's 8 x 16 font: reads a PSF console font (PSF1 or PSF2,
// gzip-compressed, with its Unicode table), finds the glyph of every CP866 code through the code
// page's Unicode characters, and writes the table as a C++ source file.
//
//   font_generator FONT.psf.gz OUTPUT.cpp
//
// Fails (with a message naming the characters) when the font lacks a glyph for any code other than
// 0 and 0xFF, which are blank when absent.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp866.h"

namespace {

constexpr int kGlyphHeight = 16;
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

struct PsfFont {
  std::vector<Glyph> glyphs;
  std::map<char32_t, std::size_t> glyph_of;  // the first glyph listed for each Unicode character
};

std::vector<std::uint8_t> read_gzip(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (!file) throw std::runtime_error(std::string("cannot open ") + path);
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 8192> chunk;
  int got;
  while ((got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0)
    data.insert(data.end(), chunk.begin(), chunk.begin() + got);
  bool failed = got < 0;
  gzclose(file);
  if (failed) throw std::runtime_error(std::string("cannot decompress ") + path);
  return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& data, std::size_t at) {
  return static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
         static_cast<std::uint32_t>(data[at + 2]) << 16 |
         static_cast<std::uint32_t>(data[at + 3]) << 24;
}

void read_glyphs(const std::vector<std::uint8_t>& data, std::size_t offset, std::size_t count,
                 std::size_t char_size, PsfFont& font) {
  if (offset + count * char_size > data.size()) throw std::runtime_error("truncated glyph data");
  for (std::size_t i = 0; i < count; ++i) {
    Glyph glyph{};
    for (int row = 0; row < kGlyphHeight; ++row) glyph[row] = data[offset + i * char_size + row];
    font.glyphs.push_back(glyph);
  }
}

void add_mapping(PsfFont& font, char32_t ch, std::size_t glyph) {
  font.glyph_of.emplace(ch, glyph);
}

// PSF1: 16-bit little-endian code points per glyph; 0xFFFE starts sequences (ignored), 0xFFFF ends.
void read_psf1(const std::vector<std::uint8_t>& data, PsfFont& font) {
  const std::uint8_t mode = data[2];
  const std::size_t char_size = data[3];
  if (char_size != kGlyphHeight) throw std::runtime_error("the font is not 8 x 16");
  const std::size_t count = (mode & 0x01) ? 512 : 256;
  read_glyphs(data, 4, count, char_size, font);
  if (!(mode & 0x06)) throw std::runtime_error("the font has no Unicode table");
  std::size_t at = 4 + count * char_size;
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      if (at + 2 > data.size()) throw std::runtime_error("truncated Unicode table");
      char32_t value = static_cast<char32_t>(data[at] | data[at + 1] << 8);
      at += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE)
        in_sequence = true;
      else if (!in_sequence)
        add_mapping(font, value, glyph);
    }
  }
}

// PSF2: UTF-8 code points per glyph; 0xFE starts sequences (ignored), 0xFF ends.
void read_psf2(const std::vector<std::uint8_t>& data, PsfFont& font) {
  if (data.size() < 32) throw std::runtime_error("truncated header");
  const std::uint32_t header_size = le32(data, 8), flags = le32(data, 12), count = le32(data, 16),
                      char_size = le32(data, 20), height = le32(data, 24), width = le32(data, 28);
  if (height != kGlyphHeight || width != 8 || char_size != kGlyphHeight)
    throw std::runtime_error("the font is not 8 x 16");
  read_glyphs(data, header_size, count, char_size, font);
  if (!(flags & 0x01)) throw std::runtime_error("the font has no Unicode table");
  std::size_t at = header_size + std::size_t{count} * char_size;
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      if (at >= data.size()) throw std::runtime_error("truncated Unicode table");
      std::uint8_t byte = data[at];
      if (byte == 0xFF) {
        ++at;
        break;
      }
      if (byte == 0xFE) {
        in_sequence = true;
        ++at;
        continue;
      }
      std::string_view rest(reinterpret_cast<const char*>(data.data()) + at, data.size() - at);
      std::size_t pos = 0;
      auto ch = platform::decode_utf8(rest, pos);
      if (!ch) throw std::runtime_error("malformed UTF-8 in the Unicode table");
      at += pos;
      if (!in_sequence) add_mapping(font, *ch, glyph);
    }
  }
}

PsfFont read_psf(const char* path) {
  std::vector<std::uint8_t> data = read_gzip(path);
  PsfFont font;
  if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04)
    read_psf1(data, font);
  else if (data.size() >= 4 && le32(data, 0) == 0x864AB572)
    read_psf2(data, font);
  else
    throw std::runtime_error("not a PSF font");
  return font;
}

// Other names under which console fonts list a code page character.
std::optional<char32_t> alias_of(char32_t ch) {
  switch (ch) {
    case 0x25BA:
      return 0x25B6;  // ► black right-pointing pointer: ▶ black right-pointing triangle
    case 0x25C4:
      return 0x25C0;  // ◄ black left-pointing pointer: ◀ black left-pointing triangle
    default:
      return std::nullopt;
  }
}

std::array<Glyph, 256> cp866_font(const PsfFont& font) {
  std::array<Glyph, 256> table{};
  std::string missing;
  for (int code = 0; code < 256; ++code) {
    char32_t ch = platform::kCp866ToUnicode[static_cast<std::size_t>(code)];
    auto found = font.glyph_of.find(ch);
    if (found == font.glyph_of.end())
      if (auto alias = alias_of(ch)) found = font.glyph_of.find(*alias);
    if (found != font.glyph_of.end()) {
      table[static_cast<std::size_t>(code)] = font.glyphs[found->second];
    } else if (code != 0 && code != 0xFF) {
      char line[48];
      std::snprintf(line, sizeof line, " 0x%02X (U+%04X)", code, static_cast<unsigned>(ch));
      missing += line;
    }
  }
  if (!missing.empty()) throw std::runtime_error("the font has no glyph for CP866 codes" + missing);
  return table;
}

void write_table(const char* path, const std::array<Glyph, 256>& table) {
  std::FILE* out = std::fopen(path, "w");
  if (!out) throw std::runtime_error(std::string("cannot write ") + path);
  std::fputs(
      "// Generated by font_generator from a console font; do not edit.\n"
      "#include \"platform/font.h\"\n\nnamespace platform {\n\n"
      "const std::array<Glyph, 256>& vga_font() noexcept {\n"
      "  static constexpr std::array<Glyph, 256> kFont = {{\n",
      out);
  for (int code = 0; code < 256; ++code) {
    std::fprintf(out, "      {{");
    for (int row = 0; row < kGlyphHeight; ++row)
      std::fprintf(out, "%s0x%02X", row ? ", " : "", table[static_cast<std::size_t>(code)][row]);
    std::fprintf(out, "}},  // 0x%02X\n", code);
  }
  std::fputs("  }};\n  return kFont;\n}\n\n}  // namespace platform\n", out);
  if (std::fclose(out) != 0) throw std::runtime_error(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: font_generator FONT.psf.gz OUTPUT.cpp\n");
    return 2;
  }
  try {
    write_table(argv[2], cp866_font(read_psf(argv[1])));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "font_generator: %s: %s\n", argv[1], error.what());
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
