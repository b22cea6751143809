// A walk through every screen of both programs in Russian and in English: the English screens
// show no Cyrillic letter, and the texts of either language leave the frames, the shadows and the
// graph as they are: every frame cell of one language stands in the other with its attribute, and
// a cell blank in both has the same attribute in both.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/cell.h"
#include "platform/cp866.h"
#include "platform/language.h"
#include "programs/signal_synthesis.h"
#include "programs/transient_analysis.h"
#include "tests/support/headless_run.h"
#include "tests/support/run_binary.h"
#include "transient/integrate.h"
#include "transient/transient_state.h"

namespace {

using namespace platform::literals;

using platform::Language;
using test_support::HeadlessRun;

// kTransientCutShort: transient_analysis after a run that the range of the numbers cut short.
enum class Program { kSynthesis, kTransient, kTransientCutShort };

// No circuit within the fields' limits leaves the range of the numbers in 200 steps: the steps
// shorten against the absolute tolerance as the solution grows, so that even a11 = a12 = a21 =
// a22 = 999999 reach only some 10^7 at the last row. The program therefore starts here from a
// state at the edge of the range (u = 3e38 after one row of u' = 999999 u), integrates it as
// item 1 does and runs its menu on it.
void RunTransientCutShort(Language language, platform::Adapter& adapter,
                          platform::Frontend& frontend) {
  transient::TransientState state;
  state.TransientData = {.tk = 1, .a11 = 999999, .Uc0 = 1, .iL0 = 0.5f, .DataCheck = 1};
  transient::StartIntegration(state);
  state.PointCount = 1;
  state.PointT[1] = state.TimeT = 0.01f;
  state.PointU[1] = 3e38f;
  state.PointI[1] = 0.5f;
  state.StateY = state.StateZ = {0, 3e38f, 0.5f};
  transient::INTEGRATE(state, {});
  EXPECT_TRUE(state.OutOfRange);
  programs::run_transient_analysis_from(state, language, adapter, frontend);
}

// Each run in a directory of its own, where F2 writes its file.
HeadlessRun RunIn(Program program, Language language, const std::string& script) {
  static int runs = 0;
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path dir = test_support::scratch_path("walk" + std::to_string(++runs));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  HeadlessRun run = test_support::run_headless(
      [&](platform::Adapter& adapter, platform::Frontend& frontend) {
        if (program == Program::kSynthesis)
          programs::run_signal_synthesis_in(language, adapter, frontend);
        else if (program == Program::kTransient)
          programs::run_transient_analysis_in(language, adapter, frontend);
        else
          RunTransientCutShort(language, adapter, frontend);
      },
      script);
  std::filesystem::current_path(before);
  std::filesystem::remove_all(dir);
  return run;
}

// CP866 codes of Cyrillic letters: А..п, р..ё and the Ukrainian and Belarusian letters after them.
bool IsCyrillic(std::uint8_t code) {
  return (code >= 0x80 && code <= 0xAF) || (code >= 0xE0 && code <= 0xF7);
}

// The characters that make frames, table lines and the panels' edges, but not the horizontal
// lines of a frame, which carry the titles.
bool IsFrame(std::uint8_t code) {
  static const std::string kFrames("║│╔╗╚╝┌┐└┘╒╕╘╛╓╖╙╜╟╢╠╣╫╬╦╩┼╪╤╧╥╨├┤╞╡▌▐"_cp);
  // ╞ and ╡ stand in frames as the brackets of titles too; they count as frame only at a corner
  // of a table, where no title is.
  return kFrames.find(static_cast<char>(code)) != std::string::npos && code != 0xC6 && code != 0xB5;
}

std::string Cell(int row, int col) {
  return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

void ExpectSameFramesAndShadows(const HeadlessRun& russian, const HeadlessRun& english) {
  const platform::Adapter& ru = *russian.adapter;
  const platform::Adapter& en = *english.adapter;
  ASSERT_EQ(ru.mode(), en.mode());
  if (ru.in_graphics_mode()) {
    // The axes, the grid and the curve are the same; only the value axis's label at the top left
    // (row 1, columns 1..6 of the 8 x 16 grid) may differ, and the time axis's at the right.
    for (int y = 0; y < platform::Adapter::kGraphicsHeight; ++y)
      for (int x = 0; x < platform::Adapter::kGraphicsWidth; ++x) {
        const bool label = y < 16 * 1 && x < 8 * 6;
        if (!label && ru.pixel(x, y) != en.pixel(x, y))
          ADD_FAILURE() << "pixel " << x << ", " << y << " differs";
      }
    return;
  }
  int failures = 0;
  for (int row = 1; row <= platform::Adapter::kRows && failures < 5; ++row)
    for (int col = 1; col <= platform::Adapter::kColumns && failures < 5; ++col) {
      const platform::Cell a = ru.cell(platform::cell_index(row, col));
      const platform::Cell b = en.cell(platform::cell_index(row, col));
      const std::uint8_t code_a = platform::cell_code(a), code_b = platform::cell_code(b);
      const bool frame = IsFrame(code_a) || IsFrame(code_b);
      const bool blank = code_a == ' ' && code_b == ' ';
      if ((frame || blank) && a != b) {
        ++failures;
        ADD_FAILURE() << "cell " << Cell(row, col) << ": Russian '"
                      << platform::utf8_from_cp866(std::string(1, static_cast<char>(code_a)))
                      << "' attribute " << int{platform::cell_attribute(a)} << ", English '"
                      << platform::utf8_from_cp866(std::string(1, static_cast<char>(code_b)))
                      << "' attribute " << int{platform::cell_attribute(b)};
      }
    }
}

void ExpectNoCyrillic(const HeadlessRun& english) {
  if (english.adapter->in_graphics_mode()) return;  // its labels are the results table's
  for (int row = 1; row <= platform::Adapter::kRows; ++row)
    for (int col = 1; col <= platform::Adapter::kColumns; ++col) {
      const std::uint8_t code =
          platform::cell_code(english.adapter->cell(platform::cell_index(row, col)));
      if (IsCyrillic(code)) {
        ADD_FAILURE() << "Cyrillic letter at " << Cell(row, col) << ": "
                      << test_support::row_text(english, row);
        return;
      }
    }
}

std::string Enters(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += " Enter";
  return keys;
}
// A spectrum with one harmonic typed from the main menu: item 1, an amplitude of 1 and Enter for
// `more` of the other twenty entries (with all of them the check dialog waits).
std::string SpectrumTyped(int more = 20) {
  return "Enter \"1\" Enter" + Enters(more);
}
// u' = -u, u(0) = 1 over tk = 5, typed from the main menu.
const std::string kDecayTyped =
    "Enter \"5\" Enter Enter \"-1\" Enter Enter Enter Enter Enter \"1\" Enter Enter";
const std::string kSquares =  // 10^11 squared five times: past the range of a double
    "\"100000000000\" \"*\" Enter \"*\" Enter \"*\" Enter \"*\" Enter \"*\" Enter";

struct Screen {
  Program program;
  const char* what;
  std::string keys;
  bool ended = false;
};

const Screen kScreens[] = {
    {Program::kSynthesis, "main menu", ""},
    {Program::kSynthesis, "main help", "F1"},
    {Program::kSynthesis, "about", "F5"},
    {Program::kSynthesis, "about over the main help", "F1 F5"},
    {Program::kSynthesis, "second menu item", "Down"},
    {Program::kSynthesis, "spectrum input", "Enter"},
    {Program::kSynthesis, "spectrum help", "Enter F1"},
    {Program::kSynthesis, "amplitude over the limit", "Enter \"500\" Enter"},
    {Program::kSynthesis, "negative amplitude", "Enter \"-1\" Enter"},
    {Program::kSynthesis, "constant component", SpectrumTyped(19)},
    {Program::kSynthesis, "check dialog", SpectrumTyped()},
    {Program::kSynthesis, "check dialog, third item", SpectrumTyped() + " Down Down"},
    {Program::kSynthesis, "number of the item to change", SpectrumTyped() + " Down Enter"},
    {Program::kSynthesis, "not all data", "Enter" + Enters(21)},
    {Program::kSynthesis, "results without data", "Down Enter"},
    {Program::kSynthesis, "results table", SpectrumTyped() + " Enter Down Enter"},
    {Program::kSynthesis, "results help", SpectrumTyped() + " Enter Down Enter F1"},
    {Program::kSynthesis, "results saved", SpectrumTyped() + " Enter Down Enter F2"},
    {Program::kSynthesis, "graph", SpectrumTyped() + " Enter Down Down Enter"},
    {Program::kSynthesis, "about over the graph", SpectrumTyped() + " Enter Down Down Enter F5"},
    {Program::kSynthesis, "calculator", "Down Down Down Enter \"3i~4m\" \"*\" \"2\""},
    {Program::kSynthesis, "calculator in exponential form",
     "Down Down Down Enter \"3i4\" Enter \"e\""},
    {Program::kSynthesis, "calculator help", "Down Down Down Enter F1"},
    {Program::kSynthesis, "calculator overflow", "Down Down Down Enter " + kSquares},
    {Program::kSynthesis, "exit", "F10", true},
    {Program::kTransient, "main menu", ""},
    {Program::kTransient, "main help", "F1"},
    {Program::kTransient, "about", "F5"},
    {Program::kTransient, "data input", "Enter"},
    {Program::kTransient, "data help", "Enter F1"},
    {Program::kTransient, "duration over the limit", "Enter \"9999999\" Enter"},
    {Program::kTransient, "negative duration", "Enter \"-1\" Enter"},
    {Program::kTransient, "check dialog", kDecayTyped},
    {Program::kTransient, "number of the item to change", kDecayTyped + " Down Enter"},
    {Program::kTransient, "not all data", "Enter" + Enters(9)},
    {Program::kTransient, "results without data", "Down Enter"},
    {Program::kTransient, "results table", kDecayTyped + " Enter Down Enter"},
    {Program::kTransient, "results help", kDecayTyped + " Enter Down Enter F1"},
    {Program::kTransient, "results saved", kDecayTyped + " Enter Down Enter F2"},
    {Program::kTransientCutShort, "results of a run cut short", "Down Enter"},
    {Program::kTransientCutShort, "help over them", "Down Enter F1"},
    {Program::kTransient, "exit", "F10", true},
};

TEST(ScreensInBothLanguages, EnglishHasNoCyrillicAndBothKeepFramesAndShadows) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(std::string(screen.program == Program::kSynthesis ? "signal_synthesis: "
                                                                   : "transient_analysis: ") +
                 screen.what);
    const HeadlessRun russian = RunIn(screen.program, Language::kRussian, screen.keys);
    const HeadlessRun english = RunIn(screen.program, Language::kEnglish, screen.keys);
    EXPECT_EQ(russian.keys_left, 0u);
    EXPECT_EQ(english.keys_left, 0u);
    EXPECT_EQ(russian.ended, screen.ended);
    EXPECT_EQ(english.ended, screen.ended);
    ExpectNoCyrillic(english);
    ExpectSameFramesAndShadows(russian, english);
  }
}

}  // namespace
