// --load=FILE from outside: the program starts with the file's data entered and accepted, so every
// screen shows what it shows after the same values were typed and accepted; a bad file is told as
// the batch run tells it, and no screen is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/example_keys.h"
#include "tests/support/run_binary.h"

namespace {

using test_support::read_file;
using test_support::run_binary;
using test_support::scratch_path;

struct Example {
  const char* binary;
  std::string path;
  std::string typed;  // the keys that type and accept the same data
};

std::vector<Example> Examples() {
  const std::string spectrum = test_support::SpectrumExamplePath();
  const std::string circuit = test_support::CircuitExamplePath();
  return {{SIGNAL_SYNTHESIS_BINARY, spectrum, test_support::SpectrumInputKeys(spectrum)},
          {TRANSIENT_ANALYSIS_BINARY, circuit, test_support::CircuitInputKeys(circuit)}};
}

// The final screen's dump and picture of a headless run.
std::string ScreenAfter(const char* binary, std::vector<std::string> args,
                        const std::string& keys) {
  const std::string dump = scratch_path("screen.json"), png = scratch_path("screen.png");
  args.insert(args.end(), {"--frontend=headless", "--keys=" + keys, "--dump=" + dump,
                           "--png=" + png, "--lang=en"});
  const auto run = run_binary(binary, args);
  EXPECT_EQ(run.status, 0) << run.err;
  return read_file(dump) + read_file(png);
}

TEST(LoadOption, EveryScreenShowsTheDataAsIfTypedAndAccepted) {
  for (const Example& example : Examples()) {
    SCOPED_TRACE(example.path);
    // The main menu, the first results screen, the second (the graph, or the table's next page).
    for (const std::string view : {"", "Down Enter", "Down Enter PgDn", "Down Down Enter"}) {
      SCOPED_TRACE(view);
      const std::string typed = example.typed + (view.empty() ? "" : " " + view);
      EXPECT_EQ(
          ScreenAfter(example.binary, {"--load=" + example.path}, view.empty() ? "Tab" : view),
          ScreenAfter(example.binary, {}, typed + (view.empty() ? " Tab" : "")));
    }
  }
}

TEST(LoadOption, ABadFileIsToldAsTheBatchRunTellsItAndNoScreenIsMade) {
  const std::string bad = scratch_path("bad.txt");
  std::ofstream(bad) << "tk 1\nR 10\n";
  const std::string dump = scratch_path("never.json");
  for (const auto& [binary, option] : {std::pair{SIGNAL_SYNTHESIS_BINARY, "--spectrum"},
                                       std::pair{TRANSIENT_ANALYSIS_BINARY, "--circuit"}}) {
    SCOPED_TRACE(option);
    for (const std::string lang : {"--lang=en", "--lang=ru"}) {
      const auto batch = run_binary(binary, {std::string(option) + "=" + bad, lang});
      const auto load = run_binary(
          binary, {"--load=" + bad, "--frontend=headless", "--keys=Enter", "--dump=" + dump, lang});
      EXPECT_EQ(load.status, 2);
      EXPECT_EQ(load.out, "");
      EXPECT_EQ(std::count(load.err.begin(), load.err.end(), '\n'), 1) << load.err;
      EXPECT_EQ(load.err, batch.err);
      EXPECT_FALSE(std::filesystem::exists(dump));
    }
  }
}

TEST(LoadOption, GoesWithTheScreenOptionsButNotWithABatchRun) {
  const std::string circuit = test_support::CircuitExamplePath();
  auto run = run_binary(TRANSIENT_ANALYSIS_BINARY,
                        {"--load=" + circuit, "--circuit=" + circuit, "--lang=en"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "transient_analysis: --circuit runs without a screen: it cannot go with --load\n");
  run = run_binary(TRANSIENT_ANALYSIS_BINARY, {"--load=" + circuit, "--format=json", "--lang=en"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "transient_analysis: --format needs --circuit=FILE\n");
  run = run_binary(TRANSIENT_ANALYSIS_BINARY, {"--load=", "--lang=en"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "transient_analysis: option '--load' needs a file name\n");
}

}  // namespace
