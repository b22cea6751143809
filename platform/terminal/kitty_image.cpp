/*
 * Turns an image into terminal escape strings: its pixels become three bytes each, zlib compresses
 * them, base64 makes them text, and the text is cut into chunks. The caller gets everything as one
 * string and does the writing. A failed compression throws before any of that string is built.
 */
#include "platform/terminal/kitty_image.h"

#include <vector>

#include <zlib.h>

#include "platform/frontend_text_error.h"
#include "platform/on_demand_library.h"

namespace platform {
namespace {

// zlib, opened when the first picture is compressed.
struct Zlib {
  decltype(compressBound)* compress_bound;
  decltype(compress)* compress_into;
};

const Zlib& zlib() {
  // Filled on the first call only; if the initialiser throws, the next call runs it again.
  static const Zlib functions = [] {
    const OnDemandLibrary library("libz.so.1");
    return Zlib{.compress_bound = ON_DEMAND_FUNCTION(library, compressBound),
                .compress_into = ON_DEMAND_FUNCTION(library, compress)};
  }();
  return functions;
}

std::string base64(const std::vector<unsigned char>& data) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < data.size(); i += 3) {
    // Missing bytes count as zero bits and their digits become '='. The single byte 0xFF gives
    // 0xFF0000, hence "/w==".
    unsigned value = static_cast<unsigned>(data[i]) << 16;
    if (i + 1 < data.size()) value |= static_cast<unsigned>(data[i + 1]) << 8;
    if (i + 2 < data.size()) value |= data[i + 2];
    out += kDigits[(value >> 18) & 63];
    out += kDigits[(value >> 12) & 63];
    out += i + 1 < data.size() ? kDigits[(value >> 6) & 63] : '=';
    out += i + 2 < data.size() ? kDigits[value & 63] : '=';
  }
  return out;
}

}  // namespace

std::string encode_kitty(const Image& image, int columns, int rows) {
  std::vector<unsigned char> raw;
  raw.reserve(image.rgb.size() * 3);
  for (std::uint32_t rgb : image.rgb) {
    raw.push_back(static_cast<unsigned char>(rgb >> 16));
    raw.push_back(static_cast<unsigned char>(rgb >> 8));
    raw.push_back(static_cast<unsigned char>(rgb));
  }
  const Zlib& lib = zlib();
  // Holds the buffer's capacity going in and the compressed length coming out, which is why packed
  // is cut to it afterwards.
  uLongf size = lib.compress_bound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(size);
  if (lib.compress_into(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
    throw FrontendTextError(&FrontendTexts::graph_not_compressed);
  packed.resize(size);
  std::string payload = base64(packed);

  // s and v give the size in pixels before compression; q=2 stops the terminal from sending
  // replies, which would arrive among the typed keys.
  std::string control = "a=T,f=24,o=z,q=2,C=1,s=" + std::to_string(image.width) +
                        ",v=" + std::to_string(image.height);
  if (columns > 0) control += ",c=" + std::to_string(columns);
  if (rows > 0) control += ",r=" + std::to_string(rows);
  constexpr std::size_t kChunk = 4096;  // the protocol's largest chunk
  std::string out;
  // Only the first chunk carries the control keys. 5000 characters go out as 4096 with m=1, then
  // 904 with m=0. The test for pos == 0 lets an empty payload still send one string.
  for (std::size_t pos = 0; pos < payload.size() || pos == 0; pos += kChunk) {
    bool last = pos + kChunk >= payload.size();
    out += "\x1b_G";
    out += pos == 0 ? control + "," : std::string();
    out += last ? "m=0;" : "m=1;";
    out += payload.substr(pos, kChunk);
    out += "\x1b\\";
    if (payload.empty()) break;
  }
  return out;
}

std::string kitty_delete_images() {
  return "\x1b_Ga=d,d=A,q=2\x1b\\";
}

}  // namespace platform
