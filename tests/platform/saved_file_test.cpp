// A file handed to the person that cannot be named (every name of its second taken, a time
// without a local date) is told in the run's language, as the window's screenshot notice tells
// it, and answered as an outcome to the program's box.
#include "platform/saved_file.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/person_error.h"
#include "tests/support/run_binary.h"

namespace {

namespace fs = std::filesystem;
using platform::Language;
using Outcome = platform::SavedFile::Outcome;

constexpr std::time_t kNow = 1767225600;

// A directory where every name of kNow's second for "stem" and "png" is taken.
std::string FullDirectory() {
  const std::string directory = test_support::scratch_path("full");
  fs::create_directories(directory);
  std::tm local{};
  localtime_r(&kNow, &local);
  for (int number = 1; number <= 1000; ++number)
    std::ofstream(fs::path(directory) / platform::saved_file_name("stem", local, number, "png"));
  return directory;
}

TEST(SavedFile, AFileThatCannotBeNamedIsToldInTheRunsLanguage) {
  const std::string full = FullDirectory();
  const struct {
    const char* what;
    std::string directory;
    std::time_t now;
    Outcome outcome;
    std::string english, russian;
  } cases[] = {
      {"every name taken", full, kNow, Outcome::kTooMany,
       "cannot save stem in " + full + ": too many files in one second",
       "не удалось сохранить stem в " + full + ": слишком много файлов за одну секунду"},
      {"no local time", test_support::scratch_path("never"),
       std::numeric_limits<std::time_t>::max(), Outcome::kFailed, "cannot read the local time",
       "не удалось узнать местное время"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      platform::save_new_file(c.directory, "stem", "png", "bytes", c.now);
      ADD_FAILURE() << "saved";
    } catch (const platform::PersonError& error) {
      EXPECT_EQ(error.what(), c.english);
      EXPECT_EQ(error.told_in(Language::kEnglish), c.english);
      EXPECT_EQ(error.told_in(Language::kRussian), c.russian);
    }
    const platform::SavedFile saved =
        platform::save_into_directory(c.directory, "stem", "png", "bytes", c.now);
    EXPECT_EQ(saved.outcome, c.outcome);
    EXPECT_EQ(saved.detail, c.english);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(full), fs::directory_iterator()), 1000);
  fs::remove_all(full);
}

}  // namespace
