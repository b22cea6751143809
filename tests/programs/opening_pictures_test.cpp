// The web pages' opening pictures (programs/opening_pictures/, kept in the source because the web
// build cannot render them) are each program's first screen in each language, as the headless
// front end draws it with the VGA's 9-pixel cells: the page shows them until the program has
// started and draws the same picture itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/png_reader.h"
#include "tests/support/run_binary.h"

namespace {

struct Opening {
  const char* program;
  const char* binary;
  const char* language;
};

class OpeningPictures : public testing::TestWithParam<Opening> {};

TEST_P(OpeningPictures, AreTheProgramsFirstScreen) {
  const Opening& opening = GetParam();
  const std::string kept = std::string(PROJECT_SOURCE_DIR) + "/programs/opening_pictures/" +
                           opening.program + "." + opening.language + ".png";
  const std::string rendered = test_support::scratch_path("first_screen.png");
  const std::vector<std::string> arguments = {"--frontend=headless",
                                              std::string("--lang=") + opening.language,
                                              "--png-cell-width=9", "--png=" + rendered};
  const test_support::BinaryRun run = test_support::run_binary(opening.binary, arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto expected = test_support::read_png(rendered);
  const auto site = test_support::read_png(kept);
  ASSERT_TRUE(expected.has_value());
  ASSERT_TRUE(site.has_value()) << kept << " cannot be read as a PNG";
  EXPECT_EQ(site->width, expected->width);
  EXPECT_EQ(site->height, expected->height);
  std::string how_to_make = std::string(opening.binary);
  for (const std::string& argument : arguments)
    how_to_make += " " + (argument.rfind("--png=", 0) == 0 ? "--png=" + kept : argument);
  EXPECT_TRUE(site->rgb == expected->rgb)
      << kept << " is not the program's first screen: make it again with\n  " << how_to_make;
}

INSTANTIATE_TEST_SUITE_P(
    BothProgramsInBothLanguages, OpeningPictures,
    testing::Values(Opening{"signal_synthesis", SIGNAL_SYNTHESIS_BINARY, "ru"},
                    Opening{"signal_synthesis", SIGNAL_SYNTHESIS_BINARY, "en"},
                    Opening{"transient_analysis", TRANSIENT_ANALYSIS_BINARY, "ru"},
                    Opening{"transient_analysis", TRANSIENT_ANALYSIS_BINARY, "en"}),
    [](const testing::TestParamInfo<Opening>& info) {
      return std::string(info.param.program) + "_" + info.param.language;
    });

}  // namespace
