// Decoding of what a terminal sends when a key is pressed into the PC's key strings. A pure
// function of the bytes received so far, so that it can be tested with a table.
//
// Recognised: the sequences of the terminal's own terminfo entry (given as a table), the usual
// CSI and SS3 forms of xterm, VT220, rxvt and the Linux console, UTF-8 characters (turned into
// CP866 codes, so a Russian-layout letter reaches the program as its CP866 code), Backspace as
// DEL, BS or kbs, Enter as CR or LF, and Esc followed by a digit d (which is also what Alt+d sends)
// as the function key F d, 0 standing for F10. Replies of the terminal to queries (DA, APC, DCS,
// OSC strings) are swallowed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key.h"

namespace platform {

// Terminal byte sequence -> key string, e.g. the terminfo entry's kf1 -> F1.
using KeySequenceTable = std::vector<std::pair<std::string, KeyString>>;

struct DecodedKey {
  enum class Status {
    kKey,       // `key` holds a key; `used` bytes were taken
    kIgnored,   // `used` bytes were taken and mean no key
    kNeedMore,  // the bytes start a sequence that is not complete yet; nothing was taken
  };
  Status status = Status::kNeedMore;
  KeyString key;
  std::size_t used = 0;
};

// Decodes the key at the start of `input` (which must not be empty). `more_may_follow` tells
// whether further bytes may still arrive for this key: when false, an incomplete sequence is
// resolved as well as it can be (a lone Esc is the Esc key).
DecodedKey decode_key(std::string_view input, bool more_may_follow,
                      const KeySequenceTable& table = {});

}  // namespace platform
