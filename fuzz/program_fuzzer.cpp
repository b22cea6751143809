// libFuzzer target: the program FUZZED_PROGRAM (its name in programs/program_list.h) typed by the
// fuzzer's bytes (fuzz/key_alphabet.h), every key wait checked (fuzz/checked_run.h). A broken
// invariant aborts with its description and the input's keys.
#include <cstdio>
#include <cstdlib>

#include "fuzz/checked_run.h"
#include "fuzz/key_alphabet.h"
#include "programs/program_list.h"

namespace {

const programs::ProgramDescriptor& fuzzed_program() {
  static const programs::ProgramDescriptor* const program = [] {
    const programs::ProgramDescriptor* found = programs::find_program(FUZZED_PROGRAM);
    if (!found) {
      std::fprintf(stderr, "no program named %s\n", FUZZED_PROGRAM);
      std::abort();
    }
    return found;
  }();
  return *program;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto keys = fuzz::keys_from_bytes({data, size});
  const bool ahead = fuzz::typed_ahead({data, size});
  const platform::Language language = fuzz::language_of({data, size});
  const fuzz::CheckedRun run =
      fuzz::run_checked(fuzzed_program(), keys,
                        ahead ? fuzz::Typing::kTypedAhead : fuzz::Typing::kWhenWaited, language);
  if (!run.failure.empty()) {
    std::fprintf(stderr, "%s: %s%s%s\nkeys: %s\n", FUZZED_PROGRAM, run.failure.c_str(),
                 ahead ? " (typed ahead)" : "",
                 language == platform::Language::kEnglish ? " (in English)" : "",
                 fuzz::key_script_of(keys).c_str());
    std::abort();
  }
  return 0;
}
