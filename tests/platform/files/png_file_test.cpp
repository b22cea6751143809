// A picture that cannot be made into a PNG is told in the run's language: in English as the
// system's own words, in Russian from the front ends' table, and a file it should have gone to
// is not written.
#include "platform/files/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/frontend_text_error.h"
#include "platform/whole_file.h"
#include "tests/support/run_binary.h"

namespace {

using platform::Language;

TEST(PngFile, APictureThatCannotBeMadeIsToldInTheRunsLanguage) {
  const platform::Image malformed[] = {
      {},                                           // no pixels at all
      {.width = 2, .height = 2, .rgb = {0, 0, 0}},  // fewer pixels than the size says
  };
  for (const platform::Image& image : malformed) {
    SCOPED_TRACE(image.rgb.size());
    try {
      platform::png_bytes(image);
      ADD_FAILURE() << "made a PNG of a malformed picture";
    } catch (const platform::FrontendTextError& error) {
      EXPECT_STREQ(error.what(), "the picture is malformed");
      EXPECT_EQ(error.told_in(Language::kEnglish), "the picture is malformed");
      EXPECT_EQ(error.told_in(Language::kRussian), "картинка задана неверно");
    }
    const std::string path = test_support::scratch_path("malformed.png");
    try {
      platform::write_png(path, image);
      ADD_FAILURE() << "wrote a PNG of a malformed picture";
    } catch (const platform::FileWriteError& error) {
      EXPECT_EQ(error.what(), "cannot write " + path + ": the picture is malformed");
      EXPECT_EQ(error.told_in(Language::kEnglish), error.what());
      EXPECT_EQ(error.told_in(Language::kRussian),
                "не удалось записать " + path + ": картинка задана неверно");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

}  // namespace
