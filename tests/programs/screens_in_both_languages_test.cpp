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
#include "tests/support/headless_run.h"
#include "tests/support/run_binary.h"
#include "tests/support/screen_tour.h"

namespace {

using namespace platform::literals;

using platform::Language;
using test_support::HeadlessRun;
using Program = test_support::TourProgram;

// Each run in a directory of its own, where F2 writes its file.
HeadlessRun RunIn(Program program, Language language, const std::string& script) {
  static int runs = 0;
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path dir = test_support::scratch_path("walk" + std::to_string(++runs));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  HeadlessRun run = test_support::run_headless(
      [&](platform::Adapter& adapter, platform::Frontend& frontend) {
        test_support::run_tour_program(program, language, adapter, frontend);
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

// `mark_row`: a row of the graph that holds a label of its own (0: none).
void ExpectSameFramesAndShadows(const HeadlessRun& russian, const HeadlessRun& english,
                                int mark_row) {
  const platform::Adapter& ru = *russian.adapter;
  const platform::Adapter& en = *english.adapter;
  ASSERT_EQ(ru.mode(), en.mode());
  if (ru.in_graphics_mode()) {
    // The axes, the grid and the curve are the same; only the value axis's label at the top left
    // (row 1, columns 1..6 of the 8 x 16 grid) may differ, the time axis's at the right, the
    // graph's key line (row 30), and the mark row: the entered duration's "tк" / "tk" between the
    // two panels of the transient's graph.
    for (int y = 0; y < platform::Adapter::kGraphicsHeight; ++y)
      for (int x = 0; x < platform::Adapter::kGraphicsWidth; ++x) {
        const bool label = (y < 16 * 1 && x < 8 * 6) || y >= 16 * 29 ||
                           (mark_row > 0 && y / 16 + 1 == mark_row && x >= 8 * 9);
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

TEST(ScreensInBothLanguages, EnglishHasNoCyrillicAndBothKeepFramesAndShadows) {
  for (const test_support::TourScreen& screen : test_support::screen_tour()) {
    SCOPED_TRACE(std::string(test_support::tour_program_name(screen.program)) + ": " + screen.what);
    const HeadlessRun russian = RunIn(screen.program, Language::kRussian, screen.keys);
    const HeadlessRun english = RunIn(screen.program, Language::kEnglish, screen.keys);
    EXPECT_EQ(russian.keys_left, 0u);
    EXPECT_EQ(english.keys_left, 0u);
    EXPECT_EQ(russian.ended, screen.ended);
    EXPECT_EQ(english.ended, screen.ended);
    ExpectNoCyrillic(english);
    const bool transient = screen.program != test_support::TourProgram::kSynthesis;
    ExpectSameFramesAndShadows(russian, english, transient ? 15 : 0);
  }
}

}  // namespace
