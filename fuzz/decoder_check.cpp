/*
 * Plays a terminal that delivers its bytes in two portions and checks each answer of the key
 * decoder. The first two input bytes are settings; the loop decodes the others one key at a time,
 * moving on by what the decoder used, and returns the first broken rule with its position.
 */
#include "fuzz/decoder_check.h"

#include <string_view>

#include "platform/terminal/key_decoder.h"

namespace fuzz {
namespace {

// A terminfo table like xterm's, with one entry that is a prefix of others.
const platform::KeySequenceTable& table() {
  static const platform::KeySequenceTable keys = {
      {"\x1bOP", platform::function_key(1)},    {"\x1b[15~", platform::function_key(5)},
      {"\x1b[21~", platform::function_key(10)}, {"\x1b[A", platform::extended_key(72)},
      {"\x1b[5~", platform::extended_key(73)},  {"\x7f", platform::ordinary_key(8)},
      {"\x1bO", platform::extended_key(71)},
  };
  return keys;
}

}  // namespace

std::string check_key_decoding(std::span<const std::uint8_t> data) {
  if (data.size() < 2) return {};
  const bool with_table = data[0] & 1;
  const std::string input(reinterpret_cast<const char*>(data.data()) + 2, data.size() - 2);
  // The remainder by size + 1 allows every split from nothing to the whole input: with 3 bytes of
  // input, 4 gives 0 and 7 gives 3.
  std::size_t arrived = data[1] % (input.size() + 1);
  const platform::KeySequenceTable empty;
  std::size_t pos = 0;
  while (pos < input.size()) {
    // The second portion arrives once the first is used up, so the decoder is never handed an
    // empty view.
    if (pos == arrived) arrived = input.size();
    const bool more = arrived < input.size();
    const std::string_view rest(input.data() + pos, arrived - pos);
    const platform::DecodedKey key = platform::decode_key(rest, more, with_table ? table() : empty);
    const std::string at = " at byte " + std::to_string(pos);
    if (key.status == platform::DecodedKey::Status::kNeedMore) {
      if (!more) return "asks for more bytes at the end of the input" + at;
      if (key.used != 0) return "takes bytes while asking for more" + at;
      // With everything arrived, a second request at the same position fails above, so the loop
      // cannot go round forever.
      arrived = input.size();
      continue;
    }
    if (key.used == 0 || key.used > rest.size()) return "takes no bytes or more than it has" + at;
    if (key.status == platform::DecodedKey::Status::kKey) {
      const bool ordinary = key.key.size() == 1;
      const bool extended = key.key.size() == 2 && key.key[0] == '\0';
      if (!ordinary && !extended) return "gives a key string of neither form" + at;
    }
    pos += key.used;
  }
  return {};
}

}  // namespace fuzz
