// Converts between the fuzzers' inputs and key scripts:
//   fuzz_keys script FILE         prints the key script of the fuzzer input FILE
//   fuzz_keys seed DIR OUT_DIR    writes the fuzzer input of every DIR/*.keys corpus script to
//   OUT_DIR
//   fuzz_keys check PROGRAM FILE...  runs the checked run of PROGRAM over each fuzzer input
//   fuzz_keys programs            prints the names of the programs, one a line
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>

#include "fuzz/checked_run.h"
#include "fuzz/key_alphabet.h"
#include "platform/headless/key_script.h"
#include "programs/program_list.h"

namespace {

// Reads in binary mode, so that the bytes reach the callers unchanged on platforms that would
// translate line ends. A file that cannot be opened gives an empty string.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes one seed per script and stops with 1 at the first script that does not parse or has a key
// without a byte; the seeds written before it stay. The scripts come in the directory's order,
// which is unspecified.
int seed(const std::filesystem::path& dir, const std::filesystem::path& out_dir) {
  std::filesystem::create_directories(out_dir);
  int written = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".keys") continue;
    try {
      const auto keys =
          platform::parse_key_script(fuzz::script_of_corpus_file(read_file(entry.path())));
      const auto bytes = fuzz::bytes_from_keys(keys);
      if (!bytes) {
        std::cerr << entry.path().string() << ": a key outside the fuzzers' alphabet\n";
        return 1;
      }
      // The stem drops the extension: a.keys becomes the seed a, replacing a file of that name
      // from an earlier run.
      std::ofstream out(out_dir / entry.path().stem(), std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes->data()),
                static_cast<std::streamsize>(bytes->size()));
      ++written;
    } catch (const platform::KeyScriptError& error) {
      std::cerr << entry.path().string() << ": " << error.what() << '\n';
      return 1;
    }
  }
  std::cout << written << " seeds from " << dir.string() << '\n';
  return 0;
}

// Goes on after a failure, so that one call reports all the broken inputs. Returns 2 for an
// unknown program, 1 when some input failed and 0 otherwise, also for an empty list of files.
int check(const std::string& program, int count, char** files) {
  const programs::ProgramDescriptor* which = programs::find_program(program);
  if (!which) {
    std::cerr << "unknown program " << program << '\n';
    return 2;
  }
  int failures = 0;
  std::size_t waits = 0;
  for (int i = 0; i < count; ++i) {
    const std::string bytes = read_file(files[i]);
    // The view points into `bytes`, which has to live until language_of has read it.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    const auto keys = fuzz::keys_from_bytes(data);
    // The keys are typed as they are waited for, whatever typed_ahead would say of the first byte;
    // the language does follow the input, by its number of bytes.
    const fuzz::CheckedRun run =
        fuzz::run_checked(*which, keys, fuzz::Typing::kWhenWaited, fuzz::language_of(data));
    waits += run.waits;
    if (!run.failure.empty()) {
      ++failures;
      std::cerr << files[i] << ": " << run.failure << "\nkeys: " << fuzz::key_script_of(keys)
                << '\n';
    }
  }
  std::cout << count << " inputs, " << waits << " key waits checked, " << failures << " failures\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "script" && argc == 3) {
    const std::string bytes = read_file(argv[2]);
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    // The mark begins with ';', so script_of_corpus_file drops this line when the printed script
    // is saved as a corpus file.
    if (fuzz::typed_ahead(data)) std::cout << fuzz::kTypedAheadMark << '\n';
    std::cout << fuzz::key_script_of(fuzz::keys_from_bytes(data)) << '\n';
    return 0;
  }
  if (command == "seed" && argc == 4) return seed(argv[2], argv[3]);
  // The files start at argv[3]; there may be none.
  if (command == "check" && argc >= 3) return check(argv[2], argc - 3, argv + 3);
  if (command == "programs" && argc == 2) {
    for (const programs::ProgramDescriptor* program : programs::kProgramList)
      std::cout << program->name() << '\n';
    return 0;
  }
  std::cerr << "usage: fuzz_keys script FILE | fuzz_keys seed DIR OUT_DIR |"
               " fuzz_keys check PROGRAM FILE... | fuzz_keys programs\n";
  return 2;
}
