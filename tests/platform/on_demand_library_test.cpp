// The libraries of rare paths (PNG pictures, sixel and kitty graphics, the terminal's sound) are
// opened when first used, not loaded at every start: the programs do not link them, and a library
// that cannot be opened is one line for the user.
#include "platform/on_demand_library.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "platform/whole_file.h"
#include "tests/support/run_binary.h"

namespace {

using platform::LibraryUnavailable;
using platform::OnDemandLibrary;

TEST(OnDemandLibrary, TheProgramsLinkNoneOfThePictureLibraries) {
  for (const std::string binary : {SIGNAL_SYNTHESIS_BINARY, TRANSIENT_ANALYSIS_BINARY}) {
    auto ldd = test_support::run_binary("/usr/bin/ldd", {binary});
    ASSERT_EQ(ldd.status, 0) << ldd.err;
    EXPECT_NE(ldd.out.find("libtinfo"), std::string::npos) << ldd.out;
    for (const char* library : {"libpng", "libsixel", "libz.", "libasound"})
      EXPECT_EQ(ldd.out.find(library), std::string::npos) << binary << " loads " << library;
  }
}

TEST(OnDemandLibrary, AFunctionIsTheLibrarysOwn) {
  const OnDemandLibrary zlib("libz.so.1");
  auto* bound = ON_DEMAND_FUNCTION(zlib, compressBound);
  EXPECT_EQ(bound(1000), compressBound(1000));
}

TEST(OnDemandLibrary, AMissingLibraryOrFunctionIsOneLineNamingIt) {
  try {
    OnDemandLibrary("libnot-installed.so.7");
    FAIL() << "a missing library was opened";
  } catch (const LibraryUnavailable& error) {
    const std::string message = error.what();
    EXPECT_EQ(message,
              "the library libnot-installed.so.7 cannot be loaded: libnot-installed.so.7: cannot "
              "open shared object file: No such file or directory");
    EXPECT_EQ(error.told_in(platform::Language::kEnglish), message);
    EXPECT_EQ(error.told_in(platform::Language::kRussian),
              "библиотека libnot-installed.so.7 не загружается: нет библиотеки "
              "libnot-installed.so.7");
  }
  const OnDemandLibrary zlib("libz.so.1");
  try {
    zlib.function<int()>("no_such_function");
    FAIL() << "a missing function was found";
  } catch (const LibraryUnavailable& error) {
    EXPECT_STREQ(error.what(), "the library libz.so.1 has no function no_such_function");
    EXPECT_EQ(error.told_in(platform::Language::kRussian),
              "в библиотеке libz.so.1 нет функции no_such_function");
  }
}

// A file that needs a missing library (libpng for a picture) names the file and the library in
// the run's language.
TEST(OnDemandLibrary, AFileThatNeedsAMissingLibraryIsToldInTheRunsLanguage) {
  try {
    OnDemandLibrary("libnot-installed.so.7");
    FAIL() << "a missing library was opened";
  } catch (const LibraryUnavailable& missing) {
    const platform::FileWriteError error("out/screen.png", missing);
    EXPECT_EQ(error.what(), "cannot write out/screen.png: " + std::string(missing.what()));
    EXPECT_EQ(error.told_in(platform::Language::kEnglish), error.what());
    EXPECT_EQ(error.told_in(platform::Language::kRussian),
              "не удалось записать out/screen.png: библиотека libnot-installed.so.7 не "
              "загружается: нет библиотеки libnot-installed.so.7");
  }
}

}  // namespace
