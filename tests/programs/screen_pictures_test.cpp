// The headless picture (--png) and dump (--dump) of every screen of both programs in both
// languages, as the programs write them, stay byte for byte what they were when recorded: their
// SHA-256 digests stand in tests/programs/screen_pictures.sha256, one line per screen.
//
// A change that alters a screen on purpose records it again, for the screens it means only:
//
//   SCREEN_PICTURES_UPDATE=1 build/release/tests/screen_pictures_test --gtest_filter='*results*'
//
// rewrites the lines of the screens that ran (run the test binary itself, not through ctest, which
// runs each screen in a process of its own and at once) and keeps every other line; the diff of the
// file then shows which screens changed.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_frontend.h"
#include "platform/headless/key_script.h"
#include "platform/files/png_file.h"
#include "platform/files/screen_dump.h"
#include "platform/program.h"
#include "tests/support/run_binary.h"
#include "tests/support/screen_tour.h"
#include "tests/support/sha256.h"

namespace {

using test_support::TourProgram;
using test_support::TourScreen;

const std::string kRecordPath =
    std::string(PROJECT_SOURCE_DIR) + "/tests/programs/screen_pictures.sha256";

struct Picture {
  const TourScreen* screen;
  const char* language;  // "ru" or "en", as --lang says it
  int cell_width = 8;    // of the PNG's text cells (--png-cell-width)

  // "signal_synthesis/ru/results table", the key of its line in the record.
  std::string id() const {
    std::string id = std::string(test_support::tour_program_name(screen->program)) + "/" +
                     language + "/" + screen->what;
    if (cell_width != 8) id += " (cells 9 wide)";
    return id;
  }
};

std::vector<Picture> AllPictures() {
  std::vector<Picture> pictures;
  for (const TourScreen& screen : test_support::screen_tour())
    for (const char* language : {"ru", "en"}) pictures.push_back({&screen, language});
  // The VGA's 9-pixel cells, with the line characters that reach into the ninth column.
  for (const TourScreen& screen : test_support::screen_tour())
    if (std::string(screen.what) == "main menu" || std::string(screen.what) == "check dialog")
      pictures.push_back({&screen, "ru", 9});
  return pictures;
}

struct Digests {
  std::string dump, png;
};

// The record: "DUMP-SHA256 PNG-SHA256 ID" per line.
std::map<std::string, Digests> ReadRecord() {
  std::map<std::string, Digests> record;
  std::istringstream in(test_support::read_file(kRecordPath));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Digests digests;
    std::string id;
    if (!(fields >> digests.dump >> digests.png) || !std::getline(fields >> std::ws, id)) continue;
    record[id] = digests;
  }
  return record;
}

// What SCREEN_PICTURES_UPDATE=1 records anew, written back when the tests end.
std::map<std::string, Digests>& Updates() {
  static std::map<std::string, Digests> updates;
  return updates;
}

bool Updating() {
  const char* update = std::getenv("SCREEN_PICTURES_UPDATE");
  return update && std::string(update) == "1";
}

class RecordWriter : public ::testing::Environment {
 public:
  void TearDown() override {
    if (!Updating() || Updates().empty()) return;
    std::map<std::string, Digests> record = ReadRecord();
    for (const auto& [id, digests] : Updates()) record[id] = digests;
    std::string text;
    for (const Picture& picture : AllPictures())  // in the tour's order; screens gone are dropped
      if (auto found = record.find(picture.id()); found != record.end())
        text += found->second.dump + " " + found->second.png + " " + picture.id() + "\n";
    const std::string temporary = kRecordPath + ".new";
    std::ofstream(temporary, std::ios::binary) << text;
    std::filesystem::rename(temporary, kRecordPath);
    std::printf("recorded %zu screens anew in %s\n", Updates().size(), kRecordPath.c_str());
  }
};
const auto* const kRecordWriter = ::testing::AddGlobalTestEnvironment(new RecordWriter);

// A file handed out is named after the time (saved_file.h), which shows on the screen: here it is
// always the same moment.
class FixedTimeFrontend : public platform::HeadlessFrontend {
 public:
  FixedTimeFrontend(std::vector<platform::KeyString> keys, std::string directory)
      : HeadlessFrontend(std::move(keys)), directory_(std::move(directory)) {}
  platform::SavedFile save_file(std::string_view stem, std::string_view extension,
                                std::string_view bytes) override {
    setenv("TZ", "UTC", 1);
    tzset();
    return platform::save_into_directory(directory_, stem, extension, bytes, 1767225600);
  }

 private:
  std::string directory_;
};

// Screens that no key script of the binary shows the same twice: the run cut short, which no key
// script reaches at all, and those showing the name of a file just saved.
bool InThisProcess(const TourScreen& screen) {
  return screen.program == TourProgram::kTransientCutShort ||
         screen.keys.find("F2") != std::string::npos;
}

// The dump and the picture, from the program binary with --frontend=headless, or, for the screens
// InThisProcess, from a headless run in this process written as the binary writes them.
struct Written {
  Digests digests;
  std::string dump_path, png_path;
};

Written Write(const Picture& picture) {
  const std::string dir = test_support::scratch_path("screen");
  std::filesystem::create_directories(dir);  // F2 writes its file into the working directory
  const std::string dump = dir + "/dump.json", png = dir + "/screen.png";
  const TourScreen& screen = *picture.screen;
  if (InThisProcess(screen)) {
    platform::Adapter adapter;
    FixedTimeFrontend frontend(platform::parse_key_script(screen.keys), dir);
    const platform::RunResult run = platform::run_program(
        [&](platform::Adapter& run_adapter, platform::Frontend& run_frontend) {
          test_support::run_tour_program(screen.program,
                                         std::string(picture.language) == "en"
                                             ? platform::Language::kEnglish
                                             : platform::Language::kRussian,
                                         run_adapter, run_frontend);
        },
        adapter, frontend);
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(frontend.keys_left(), 0u);
    platform::write_screen_dump(dump, adapter, run.ended);
    platform::write_screen_png(png, adapter, picture.cell_width);
  } else {
    const std::string binary = screen.program == TourProgram::kSynthesis
                                   ? SIGNAL_SYNTHESIS_BINARY
                                   : TRANSIENT_ANALYSIS_BINARY;
    const test_support::BinaryRun run =
        test_support::run_binary(binary,
                                 {"--frontend=headless", std::string("--lang=") + picture.language,
                                  "--keys=" + screen.keys, "--dump=" + dump, "--png=" + png,
                                  "--png-cell-width=" + std::to_string(picture.cell_width)},
                                 dir);
    EXPECT_EQ(run.status, 0) << run.err;
  }
  return {{test_support::sha256_hex(test_support::read_file(dump)),
           test_support::sha256_hex(test_support::read_file(png))},
          dump,
          png};
}

// Where the files of a screen that differs are kept for a look: the scratch directory goes.
std::string Keep(const std::string& from, const std::string& name) {
  const char* tmp = std::getenv("TMPDIR");
  const std::filesystem::path dir =
      std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / "screen_pictures";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(from, dir / name, std::filesystem::copy_options::overwrite_existing);
  return (dir / name).string();
}

std::string TestName(const Picture& picture) {
  std::string name;
  for (char c : picture.id()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class ScreenPictures : public ::testing::TestWithParam<Picture> {};

TEST_P(ScreenPictures, StayAsRecorded) {
  const Picture& picture = GetParam();
  const Written written = Write(picture);
  const Digests& now = written.digests;
  if (Updating()) {
    Updates()[picture.id()] = now;
    return;
  }
  const std::map<std::string, Digests> record = ReadRecord();
  const auto found = record.find(picture.id());
  const std::string how_to_record =
      "\nIf the change is meant, record it: SCREEN_PICTURES_UPDATE=1 "
      "build/release/tests/screen_pictures_test --gtest_filter='*" +
      TestName(picture) + "' (see the test's first lines).";
  ASSERT_NE(found, record.end()) << picture.id() << " is not recorded in " << kRecordPath
                                 << how_to_record;
  if (found->second.dump != now.dump)
    ADD_FAILURE() << picture.id() << ": the dump (--dump) differs from the one recorded; it is "
                  << Keep(written.dump_path, TestName(picture) + ".json") << how_to_record;
  if (found->second.png != now.png)
    ADD_FAILURE() << picture.id() << ": the picture (--png) differs from the one recorded; it is "
                  << Keep(written.png_path, TestName(picture) + ".png") << how_to_record;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenPictures, ::testing::ValuesIn(AllPictures()),
                         [](const auto& info) { return TestName(info.param); });

}  // namespace
