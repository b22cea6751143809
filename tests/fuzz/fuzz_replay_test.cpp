// Replays the fuzzers' seed corpus (fuzz/corpus) and every input they once found
// (tests/fuzz/regressions) through the checked run, and checks the mapping between bytes and keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/checked_run.h"
#include "fuzz/decoder_check.h"
#include "fuzz/key_alphabet.h"
#include "fuzz/netlist_check.h"
#include "fuzz/samples_check.h"
#include "platform/headless/key_script.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// One replay: a key script and the program whose directory it was found in.
struct Script {
  const programs::ProgramDescriptor* program;
  fs::path path;
};
// GoogleTest finds this by its name and the type's namespace, and prints the path in failures
// instead of the struct's raw bytes.
void PrintTo(const Script& script, std::ostream* os) {
  *os << script.path.string();
}

// Runs while the parameterised tests are being set up, before any test body. A directory that does
// not exist is skipped, so a program without regressions needs no empty one.
std::vector<Script> scripts() {
  std::vector<Script> found;
  const fs::path root = PROJECT_SOURCE_DIR;
  for (const programs::ProgramDescriptor* program : programs::kProgramList)
    for (const fs::path& dir : {root / "fuzz/corpus" / program->name(),
                                root / "tests/fuzz/regressions" / program->name()})
      if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
          if (entry.path().extension() == ".keys") found.push_back({program, entry.path()});
  return found;
}

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened reads as
// an empty string, with no error.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Replay : public ::testing::TestWithParam<Script> {};

TEST_P(Replay, KeepsEveryInvariant) {
  const std::string text = read_file(GetParam().path);
  const auto keys = platform::parse_key_script(script_of_corpus_file(text));
  ASSERT_FALSE(keys.empty());
  // Each key must have a byte in the fuzzers' alphabet, otherwise the script is one that no fuzzer
  // input could produce.
  ASSERT_TRUE(bytes_from_keys(keys)) << "a key the fuzzers cannot type";
  // The mark counts only at the start of a line: at the very beginning of the file or straight
  // after a newline.
  const bool ahead = text.starts_with(kTypedAheadMark) ||
                     text.find("\n" + std::string(kTypedAheadMark)) != std::string::npos;
  for (const platform::Language language :
       {platform::Language::kRussian, platform::Language::kEnglish}) {
    const CheckedRun run = run_checked(*GetParam().program, keys,
                                       ahead ? Typing::kTypedAhead : Typing::kWhenWaited, language);
    EXPECT_EQ(run.failure, "") << (language == platform::Language::kEnglish ? "in English" : "");
    // Keys given only at waits need a wait each, so a script of 5 keys means at least 5 waits.
    // Keys typed ahead can be taken without one, so the bound does not hold for them.
    if (!ahead) {
      EXPECT_GE(run.waits, keys.size());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, Replay, ::testing::ValuesIn(scripts()), [](const auto& info) {
  // GoogleTest wants unique names of letters, digits and underscores. The name joins the directory
  // and the stem, so a-b.keys in directory x becomes x_a_b. Corpus and regressions use the same
  // directory name for a program, so stems must differ across both, also after the replacement.
  std::string name =
      info.param.path.parent_path().filename().string() + "_" + info.param.path.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

// The key decoder's seeds and findings are kept as the fuzzer's raw bytes.
TEST(KeyDecoderFindings, DecodeSoundly) {
  const fs::path root(PROJECT_SOURCE_DIR);
  const fs::path seeds = root / "fuzz/corpus/key_decoder";
  // The seeds are required, so a moved directory fails here instead of passing with nothing read.
  // The regressions directory may be absent.
  ASSERT_TRUE(fs::is_directory(seeds)) << "the decoder's fuzzer starts from these seeds";
  for (const fs::path& dir : {seeds, root / "tests/fuzz/regressions/key_decoder"}) {
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string bytes = read_file(entry.path());
      EXPECT_EQ(
          check_key_decoding({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}),
          "")
          << entry.path();
    }
  }
}

// The samples file fuzzer starts from the examples; they and its findings read soundly.
TEST(SamplesFileFindings, AreRefusedByNameOrReadBack) {
  const fs::path root(PROJECT_SOURCE_DIR);
  for (const fs::path& dir : {root / "examples", root / "tests/fuzz/regressions/samples_file"}) {
    if (!fs::is_directory(dir)) continue;
    // There is no filter by extension, so every file among the examples goes through the check,
    // netlists included.
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string bytes = read_file(entry.path());
      EXPECT_EQ(
          check_samples_file({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}),
          "")
          << entry.path();
    }
  }
}

// The netlist reader's seeds (the example netlists and refused ones) and findings, as texts.
TEST(NetlistReaderFindings, ReadSoundly) {
  const fs::path root(PROJECT_SOURCE_DIR);
  const fs::path seeds = root / "fuzz/corpus/netlist_reader";
  ASSERT_TRUE(fs::is_directory(seeds)) << "the reader's fuzzer starts from these seeds";
  // Counts the files really checked, so that the test cannot pass on empty directories: at least
  // four are needed.
  int read = 0;
  for (const fs::path& dir :
       {root / "examples", seeds, root / "tests/fuzz/regressions/netlist_reader"}) {
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      // Only the examples are filtered, since that directory also holds other kinds of file. The
      // other two are taken whole.
      if (dir.filename() == "examples" && entry.path().extension() != ".cir") continue;
      EXPECT_EQ(check_netlist_reading(read_file(entry.path())), "") << entry.path();
      ++read;
    }
  }
  EXPECT_GT(read, 3);
}

TEST(KeyAlphabet, EveryByteIsAKeyAndEveryKeyAByteAndAScript) {
  std::vector<std::uint8_t> all(256);
  for (int b = 0; b < 256; ++b) all[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b);
  const auto keys = keys_from_bytes(all);
  ASSERT_EQ(keys.size(), all.size());
  const auto bytes = bytes_from_keys(keys);
  ASSERT_TRUE(bytes);
  // The keys are compared after the round trip, not the bytes, so two bytes may stand for the same
  // key.
  EXPECT_EQ(keys_from_bytes(*bytes), keys);
  EXPECT_EQ(platform::parse_key_script(key_script_of(keys)), keys) << key_script_of(keys);
  // A key outside the alphabet gives no bytes at all, which is what Replay relies on to reject a
  // script.
  EXPECT_FALSE(bytes_from_keys({platform::ordinary_key('Z')}));
}

}  // namespace
}  // namespace fuzz
