// libFuzzer target: a samples file of any bytes, through --samples's reader and analysis
// (fuzz/samples_check.h).
#include <cstdio>
#include <cstdlib>

#include "fuzz/samples_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = fuzz::check_samples_file({data, size});
  if (!failure.empty()) {
    std::fprintf(stderr, "samples_file: the analysis %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
