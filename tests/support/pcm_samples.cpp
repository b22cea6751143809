/*
 * Copies the bytes unchanged into 16-bit samples.
 */
#include "tests/support/pcm_samples.h"

#include <cstring>

namespace test_support {

std::vector<std::int16_t> pcm_samples(const std::string& bytes, std::size_t from) {
  // Testing `from` first keeps the unsigned difference from wrapping; 5 bytes left give 2 samples.
  std::vector<std::int16_t> samples(from < bytes.size() ? (bytes.size() - from) / 2 : 0);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data() + from, samples.size() * 2);
  return samples;
}

}  // namespace test_support
