// The SHA-256 digest of a byte string, for tests that record what a run wrote in a few
// characters instead of the whole file.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

// 64 lower-case hex digits.
std::string sha256_hex(std::string_view bytes);

}  // namespace test_support
