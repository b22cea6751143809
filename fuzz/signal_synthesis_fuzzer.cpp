// libFuzzer target: signal_synthesis typed by the fuzzer's bytes (fuzz/key_alphabet.h), every key
// wait checked (fuzz/checked_run.h). A broken invariant aborts with its description and the input's
// keys.
#include <cstdio>
#include <cstdlib>

#include "fuzz/checked_run.h"
#include "fuzz/key_alphabet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto keys = fuzz::keys_from_bytes({data, size});
  const bool ahead = fuzz::typed_ahead({data, size});
  const platform::Language language = fuzz::language_of({data, size});
  const fuzz::CheckedRun run =
      fuzz::run_checked(fuzz::Program::kSignalSynthesis, keys,
                        ahead ? fuzz::Typing::kTypedAhead : fuzz::Typing::kWhenWaited, language);
  if (!run.failure.empty()) {
    std::fprintf(stderr, "signal_synthesis: %s%s%s\nkeys: %s\n", run.failure.c_str(),
                 ahead ? " (typed ahead)" : "",
                 language == platform::Language::kEnglish ? " (in English)" : "",
                 fuzz::key_script_of(keys).c_str());
    std::abort();
  }
  return 0;
}
