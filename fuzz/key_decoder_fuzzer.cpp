// libFuzzer target: what a terminal may send, through the terminal front end's key decoder
// (fuzz/decoder_check.h).
#include <cstdio>
#include <cstdlib>

#include "fuzz/decoder_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = fuzz::check_key_decoding({data, size});
  if (!failure.empty()) {
    std::fprintf(stderr, "key_decoder: the decoder %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
