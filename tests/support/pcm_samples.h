// 16-bit PCM samples read back from the bytes of a file a sound was written to (a WAV file past
// its header, or what a sound device's file driver wrote).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// The samples in `bytes` from byte `from` on, in the machine's byte order.
std::vector<std::int16_t> pcm_samples(const std::string& bytes, std::size_t from);

}  // namespace test_support
