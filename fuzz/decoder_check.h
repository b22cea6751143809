// What a terminal may send, decoded key by key as the terminal front end does. Every step must take
// bytes or ask for more, never take more than it was given, and give key strings of the PC's two
// forms; the end of the input always resolves what is left.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

// The first byte chooses whether a terminfo table is used, the second how many of the other bytes
// arrive before the rest. Returns what went wrong, or empty.
std::string check_key_decoding(std::span<const std::uint8_t> data);

}  // namespace fuzz
