// The graph (F3) and the analysis window (F4) of transient_analysis from outside, in both
// languages: F3 shows the graphics screen and Esc the table on the page it was left; --graph
// draws the same picture; F4 opens over the table and over the graph and any key closes it onto
// the screen as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/example_keys.h"
#include "tests/support/json_value.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_binary.h"

namespace {

using test_support::read_file;
using test_support::run_binary;

const std::string kResults =
    test_support::CircuitInputKeys(test_support::CircuitExamplePath()) + " Down Enter";

// The final screen of the keys as the headless dump (".json") or picture (".png").
std::string Screen(const std::string& keys, const std::string& lang, const std::string& ext) {
  const std::string path = test_support::scratch_path("screen" + ext);
  const auto run = run_binary(TRANSIENT_ANALYSIS_BINARY,
                              {"--frontend=headless", "--lang=" + lang, "--keys=" + keys,
                               (ext == ".png" ? "--png=" : "--dump=") + path});
  EXPECT_EQ(run.status, 0) << run.err;
  std::string screen = read_file(path);
  std::filesystem::remove(path);
  return screen;
}

class TransientGraph : public testing::TestWithParam<const char*> {};

TEST_P(TransientGraph, F3ShowsTheGraphAndEscBringsBackThePageItWasLeft) {
  const std::string lang = GetParam();
  const std::string page = Screen(kResults + " PgDn", lang, ".json");
  const auto graph = test_support::parse_json(Screen(kResults + " PgDn F3", lang, ".json"));
  EXPECT_NE(test_support::parse_json(page)["mode"].number(), graph["mode"].number());
  EXPECT_EQ(Screen(kResults + " PgDn F3 Esc", lang, ".json"), page);
  // Keys the graph does not take leave it as it is; F1 opens its help and any key closes that.
  const std::string picture = Screen(kResults + " F3", lang, ".png");
  EXPECT_EQ(Screen(kResults + " F3 Enter PgDn F1 \"x\"", lang, ".png"), picture);
  EXPECT_NE(Screen(kResults + " F3 F1", lang, ".png"), picture);
}

TEST_P(TransientGraph, TheBatchGraphIsThePictureOfF3) {
  const std::string lang = GetParam();
  const std::string path = test_support::scratch_path("graph.png");
  ASSERT_EQ(
      run_binary(TRANSIENT_ANALYSIS_BINARY, {"--circuit=" + test_support::CircuitExamplePath(),
                                             "--graph=" + path, "--lang=" + lang})
          .status,
      0);
  const auto batch = test_support::read_png(path);
  const std::string shown_path = test_support::scratch_path("shown.png");
  std::filesystem::remove(shown_path);
  { std::ofstream(shown_path, std::ios::binary) << Screen(kResults + " F3", lang, ".png"); }
  const auto shown = test_support::read_png(shown_path);
  ASSERT_TRUE(batch && shown);
  EXPECT_EQ(batch->width, 640);
  EXPECT_EQ(batch->rgb, shown->rgb);
}

TEST_P(TransientGraph, F4OpensTheAnalysisOverTheTableAndTheGraphAndAnyKeyClosesIt) {
  const std::string lang = GetParam();
  const std::string title = lang == "ru" ? "Анализ цепи" : "Circuit analysis";
  for (const std::string& under : {kResults + " PgDn", kResults + " F3"}) {
    SCOPED_TRACE(under.substr(under.size() - 5));
    const std::string before = Screen(under, lang, ".png");
    const std::string text = Screen(under + " F4", lang, ".json");
    EXPECT_NE(text.find(title), std::string::npos);
    EXPECT_NE(text.find("p^2 + 100.0"), std::string::npos);
    EXPECT_NE(Screen(under + " F4", lang, ".png"), before);
    for (const char* key : {"\"x\"", "Esc", "F3", "PgUp"})
      EXPECT_EQ(Screen(under + " F4 " + key, lang, ".png"), before) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TransientGraph, testing::Values("ru", "en"));

}  // namespace
