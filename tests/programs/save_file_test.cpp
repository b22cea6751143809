// F2 on the three results screens, from outside: the headless front end writes the file into
// the current directory, never over another; a box says where it went or why not, and the screen
// under it comes back as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/files/screen_dump.h"
#include "platform/headless/headless_frontend.h"
#include "platform/headless/key_script.h"
#include "platform/program.h"
#include "programs/signal_synthesis.h"
#include "programs/signal_synthesis_batch.h"
#include "programs/transient_analysis_batch.h"
#include "tests/support/example_keys.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_binary.h"
#include "tests/support/toolkit_rig.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::run_binary;

// A fresh directory to run a program in.
struct RunDirectory {
  RunDirectory() : path(test_support::scratch_path("run")) { fs::create_directories(path); }
  ~RunDirectory() { fs::remove_all(path); }
  // The files the run left there besides the pictures of the test, by name.
  std::vector<fs::path> saved() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(path))
      if (entry.path().filename().string().rfind("screen", 0) != 0) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }
  std::string path;
};

// Runs a program in `dir` with the keys, and returns its final screen as the dump's JSON.
std::string Screen(const char* binary, const RunDirectory& dir, const std::string& keys,
                   const std::string& picture = "screen.json") {
  const bool png = picture.ends_with(".png");
  const auto run = run_binary(
      binary, {"--frontend=headless", "--keys=" + keys, (png ? "--png=" : "--dump=") + picture},
      dir.path);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string screen = read_file(dir.path + "/" + picture);
  fs::remove(dir.path + "/" + picture);
  return screen;
}

const std::string kTable =
    test_support::SpectrumInputKeys(test_support::SpectrumExamplePath()) + " Down Enter";
const std::string kGraph =
    test_support::SpectrumInputKeys(test_support::SpectrumExamplePath()) + " Down Down Enter";
const std::string kResults =
    test_support::CircuitInputKeys(test_support::CircuitExamplePath()) + " Down Enter";

TEST(SaveFile, F2OnTheTableWritesItsCsvAndTheBoxClosesOntoTheTable) {
  RunDirectory dir;
  const std::string table = Screen(SIGNAL_SYNTHESIS_BINARY, dir, kTable);
  const std::string box = Screen(SIGNAL_SYNTHESIS_BINARY, dir, kTable + " F2");
  const std::vector<fs::path> saved = dir.saved();
  ASSERT_EQ(saved.size(), 1u);
  const std::string name = saved[0].filename().string();
  EXPECT_TRUE(name.starts_with("signal_synthesis-table-")) << name;
  EXPECT_TRUE(name.ends_with(".csv")) << name;
  EXPECT_EQ(read_file(saved[0].string()),
            programs::kSignalSynthesisBatch
                .run({test_support::SpectrumExamplePath(), platform::OutputFormat::kCsv, ""})
                .text);
  // The box names the file, and any key gives the table back cell for cell.
  EXPECT_NE(box.find(name), std::string::npos);
  EXPECT_NE(box.find("Файл записан в текущий каталог:"), std::string::npos);
  EXPECT_EQ(Screen(SIGNAL_SYNTHESIS_BINARY, dir, kTable + " F2 \"x\""), table);
}

TEST(SaveFile, ASecondF2WritesASecondFileAndTheTableStaysUntilAnotherKey) {
  RunDirectory dir;
  const std::string table = Screen(SIGNAL_SYNTHESIS_BINARY, dir, kTable);
  EXPECT_EQ(Screen(SIGNAL_SYNTHESIS_BINARY, dir, kTable + " F2 Esc F2 Esc"), table);
  const std::vector<fs::path> saved = dir.saved();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_NE(saved[0], saved[1]);
  EXPECT_EQ(read_file(saved[0].string()), read_file(saved[1].string()));
}

TEST(SaveFile, F2OnTheGraphWritesItsPicture) {
  RunDirectory dir;
  Screen(SIGNAL_SYNTHESIS_BINARY, dir, kGraph, "screen.png");
  const std::string graph_png = dir.path + "/graph.png";
  ASSERT_EQ(run_binary(SIGNAL_SYNTHESIS_BINARY,
                       {"--frontend=headless", "--keys=" + kGraph, "--png=" + graph_png})
                .status,
            0);
  const std::string after = Screen(SIGNAL_SYNTHESIS_BINARY, dir, kGraph + " F2 Esc", "screen.png");
  std::vector<fs::path> saved = dir.saved();
  std::erase(saved, fs::path(graph_png));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0].filename().string().starts_with("signal_synthesis-graph-"));
  EXPECT_EQ(saved[0].extension(), ".png");
  const auto picture = test_support::read_png(saved[0].string());
  const auto shown = test_support::read_png(graph_png);
  ASSERT_TRUE(picture && shown);
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 480);
  EXPECT_EQ(picture->rgb, shown->rgb);
  // The box is gone and the graph is shown as before.
  EXPECT_EQ(after, read_file(graph_png));
}

TEST(SaveFile, F2OnTheTransientResultsWritesEveryRowNotOnlyThePage) {
  RunDirectory dir;
  const std::string page = Screen(TRANSIENT_ANALYSIS_BINARY, dir, kResults + " PgDn");
  EXPECT_EQ(Screen(TRANSIENT_ANALYSIS_BINARY, dir, kResults + " PgDn F2 Enter"), page);
  const std::vector<fs::path> saved = dir.saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0].filename().string().starts_with("transient_analysis-results-"));
  const std::string csv = read_file(saved[0].string());
  EXPECT_EQ(csv, programs::kTransientAnalysisBatch
                     .run({test_support::CircuitExamplePath(), platform::OutputFormat::kCsv, ""})
                     .text);
  EXPECT_GT(std::count(csv.begin(), csv.end(), '\n'), 16);
}

// F2 on the graph of the transient writes the picture --graph gives of the same circuit.
TEST(SaveFile, F2OnTheTransientGraphWritesThePictureOfTheBatchGraph) {
  RunDirectory dir;
  const std::string graph = Screen(TRANSIENT_ANALYSIS_BINARY, dir, kResults + " F3", "screen.png");
  EXPECT_EQ(Screen(TRANSIENT_ANALYSIS_BINARY, dir, kResults + " F3 F2 Enter", "screen.png"), graph);
  const std::string batch_png = dir.path + "/screen-batch.png";
  ASSERT_EQ(run_binary(TRANSIENT_ANALYSIS_BINARY,
                       {"--circuit=" + test_support::CircuitExamplePath(), "--graph=" + batch_png})
                .status,
            0);
  const std::vector<fs::path> saved = dir.saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0].filename().string().starts_with("transient_analysis-graph-"));
  EXPECT_EQ(saved[0].extension(), ".png");
  const auto picture = test_support::read_png(saved[0].string());
  const auto batch = test_support::read_png(batch_png);
  ASSERT_TRUE(picture && batch);
  EXPECT_EQ(picture->rgb, batch->rgb);
}

// A file that cannot be written: the box says so in the error colours, and the table is kept.
TEST(SaveFile, AFileThatCannotBeWrittenIsToldAndTheScreenIsKept) {
  auto run = [](const std::string& keys) {
    auto adapter = std::make_unique<platform::Adapter>();
    platform::HeadlessFrontend frontend(platform::parse_key_script(keys),
                                        test_support::scratch_path("no-such-directory"));
    platform::run_program(programs::run_signal_synthesis, *adapter, frontend);
    return adapter;
  };
  const auto table = run(kTable);
  const auto box = run(kTable + " F2");
  EXPECT_EQ(test_support::text_of_cells(*box, 12, 11, 60),
            "                      Файл не записан:                      ");
  EXPECT_EQ(test_support::text_of_cells(*box, 13, 11, 60),
            "                    ошибка записи на диск                   ");
  // Yellow on red.
  EXPECT_EQ(platform::cell_attribute(box->cell(platform::cell_index(12, 30))), 0x4E);
  const auto after = run(kTable + " F2 Esc");
  for (int i = 0; i < platform::Adapter::kPageCells; ++i)
    ASSERT_EQ(after->cell(i), table->cell(i)) << "cell " << i;
}

}  // namespace
