// The keys a fuzzer types: the keys that matter to either program, each with a byte that stands for
// it, so that any sequence of bytes is a sequence of keys and any script of those keys is bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"
#include "platform/language.h"

namespace fuzz {

// The alphabet, in the order of the bytes that stand for its keys.
std::span<const platform::KeyString> key_alphabet();

// Byte b is key b modulo the size of the alphabet.
std::vector<platform::KeyString> keys_from_bytes(std::span<const std::uint8_t> bytes);
// Whether the bytes are typed ahead (fuzz/checked_run.h): when the first is 128 or more. The bytes
// of a key script never are.
bool typed_ahead(std::span<const std::uint8_t> bytes);
// The language the bytes run the program in: English when their number is odd. (The replay of a
// key script runs it in both languages.)
platform::Language language_of(std::span<const std::uint8_t> bytes);
// The line that marks a key script as typed ahead.
inline constexpr std::string_view kTypedAheadMark = "; typed ahead";

// The bytes of keys that are all in the alphabet; nullopt when one is not.
std::optional<std::vector<std::uint8_t>> bytes_from_keys(
    const std::vector<platform::KeyString>& keys);

// A corpus file: a key script whose lines starting with ';' are comments.
std::string script_of_corpus_file(std::string_view text);

// The keys as a key script of the headless front end (platform/headless/key_script.h).
std::string key_script_of(const std::vector<platform::KeyString>& keys);

}  // namespace fuzz
