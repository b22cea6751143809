/*
 * Hashes the whole view in one call that writes the digest as text.
 */
#include "tests/support/sha256.h"

#include <sha2.h>

#include <cstdint>

namespace test_support {

std::string sha256_hex(std::string_view bytes) {
  // The length includes the closing zero that the returned string is built up to.
  char hex[SHA256_DIGEST_STRING_LENGTH];
  SHA256Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), hex);
  return hex;
}

}  // namespace test_support
