// libFuzzer target: any text as a netlist, through the reader and the derivation of the state
// equations (fuzz/netlist_check.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/netlist_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure =
      fuzz::check_netlist_reading({reinterpret_cast<const char*>(data), size});
  if (!failure.empty()) {
    std::fprintf(stderr, "netlist_reader: the reader %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
