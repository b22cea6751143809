// The window front end is a module the programs open only for --frontend=window: they link none
// of its libraries, and a module that is missing or cannot be loaded is a command line that
// cannot run.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/run_binary.h"

namespace {

namespace fs = std::filesystem;
using test_support::run_binary;

const std::vector<std::string> kBinaries = {SIGNAL_SYNTHESIS_BINARY, TRANSIENT_ANALYSIS_BINARY};

TEST(WindowModule, ProgramsLoadNoneOfTheWindowsLibraries) {
  for (const std::string& binary : kBinaries) {
    auto ldd = run_binary("/usr/bin/ldd", {binary});
    ASSERT_EQ(ldd.status, 0) << ldd.err;
    for (const char* library : {"libSDL2", "libX11", "libwayland", "libpulse", "libasound"})
      EXPECT_EQ(ldd.out.find(library), std::string::npos) << binary << " loads " << library;
  }
}

// Where a program copied to `root`/programs/ looks for its window module.
fs::path module_path_under(const fs::path& root) {
  return (root / "programs" / WINDOW_MODULE_FROM_PROGRAMS).lexically_normal();
}

// The path of a shared library the program itself loads (a real ELF object, but no window module).
std::string some_shared_library(const std::string& binary) {
  auto ldd = run_binary("/usr/bin/ldd", {binary});
  const auto name = ldd.out.find("libtinfo.so");
  const auto arrow = ldd.out.find("=> ", name);
  if (name == std::string::npos || arrow == std::string::npos) return "";
  return ldd.out.substr(arrow + 3, ldd.out.find(' ', arrow + 3) - (arrow + 3));
}

#ifdef HAVE_WINDOW_FRONTEND
// A copy of this build's window module that names another build: as a module built after a
// header of the platform changed looks to a program built before.
std::string module_of_another_build() {
  const fs::path module =
      module_path_under(fs::path(SIGNAL_SYNTHESIS_BINARY).parent_path().parent_path());
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return "";
  auto identity =
      reinterpret_cast<const char* (*)()>(dlsym(handle, "circuit_window_module_identity"));
  const std::string own = identity ? identity() : "";
  std::ifstream in(module, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto at = own.empty() ? std::string::npos : bytes.find(own + '\0');
  if (at == std::string::npos) return "";
  char& last = bytes[at + own.size() - 1];
  last = last == '0' ? '1' : '0';
  const std::string copy = test_support::scratch_path("other_build.so");
  std::ofstream(copy, std::ios::binary) << bytes;
  return copy;
}

// A copy of this build's window module that needs a version of SDL2 that no machine has: as the
// module looks where libSDL2 is not installed.
std::string module_without_its_library() {
  const fs::path module =
      module_path_under(fs::path(SIGNAL_SYNTHESIS_BINARY).parent_path().parent_path());
  std::ifstream in(module, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string needed("libSDL2-2.0.so.0\0", 17);
  const auto at = bytes.find(needed);
  if (at == std::string::npos) return "";
  bytes.replace(at, needed.size(), std::string("libSDL9-9.9.so.0\0", 17));
  const std::string copy = test_support::scratch_path("without_sdl.so");
  std::ofstream(copy, std::ios::binary) << bytes;
  return copy;
}

TEST(WindowModule, AModuleThatIsMissingOrCannotLoadIsOneLineAndStatus2) {
  struct Case {
    std::string name;
    std::string module_source;  // copied as the module; empty: no module at all
    std::string named;          // what the message says in English
    std::string named_russian;  // and in Russian
  };
  const std::string junk = test_support::scratch_path("junk.so");
  std::ofstream(junk) << "not an ELF object\n";
  const Case cases[] = {
      {"missing", "", "not installed", "не установлено"},
      {"junk", junk, "cannot be loaded", " - не библиотека"},
      {"no SDL2", module_without_its_library(),
       "the window front end cannot be loaded: libSDL9-9.9.so.0: cannot open shared object file: "
       "No such file or directory",
       "окно не загружается: нет библиотеки libSDL9-9.9.so.0"},
      {"another library", some_shared_library(SIGNAL_SYNTHESIS_BINARY), "not a window module",
       "не модуль окна"},
      {"another build", module_of_another_build(), "is of version", "версии"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = test_support::scratch_path("install-" + std::to_string(&c - cases));
    fs::remove_all(root);  // left behind by an earlier process of the same id
    fs::create_directories(root / "programs");
    const fs::path program = root / "programs" / "signal_synthesis";
    fs::copy_file(SIGNAL_SYNTHESIS_BINARY, program);
    if (!c.module_source.empty()) {
      ASSERT_TRUE(fs::exists(c.module_source));
      fs::create_directories(module_path_under(root).parent_path());
      fs::copy_file(c.module_source, module_path_under(root));
    }
    for (const auto& [lang, named] :
         {std::pair{"--lang=en", c.named}, std::pair{"--lang=ru", c.named_russian}}) {
      auto run = run_binary(program.string(), {"--frontend=window", lang});
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
      EXPECT_TRUE(run.out.empty());
    }
    fs::remove_all(root);
  }
}
#endif

}  // namespace
