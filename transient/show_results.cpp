/*
 * Lists the computed points on the text screen and runs the key loop of that table until Esc.
 * SHOWRESULTS stores the column formats and the page start in the shared state first, because
 * DrawTable and SHOWPAGE only read them. DrawTable builds the whole screen from the back to the
 * front and ends with SHOWPAGE, while paging changes PageStart and calls SHOWPAGE alone, so the
 * frame stays untouched.
 */
#include "transient/show_results.h"

#include <string>
#include <string_view>

#include "platform/cp866.h"
#include "platform/key.h"
#include "shell/results_file.h"
#include "transient/analysis_window.h"
#include "transient/results_export.h"
#include "transient/transient_graph.h"

namespace transient {
namespace {

using namespace platform::literals;

// Fifteen lines from row 7 end at row 21, the last row DrawBands paints.
constexpr int kPageLines = 15;
constexpr int kFirstDataRow = 7;

void WriteAt(toolkit::Console& console, int row, int col, int fg, int bg, std::string_view text) {
  console.Locate(row, col);
  console.SetColors(fg, bg);
  console.WriteText(text);
}

void DrawPanel(toolkit::Console& console) {
  // Vertical lines at columns 11, 23 and 67.
  const std::string_view inside = " │           │                                           │ "_cp;
  for (int row = 4; row <= 22; ++row) {
    WriteAt(console, row, 9, 15, 7, "▌"_cp);
    WriteAt(console, row, 69, 8, 7, "▐"_cp);
    WriteAt(console, row, 10, 0, 7, inside);
  }
}

void DrawBands(toolkit::Console& console) {
  const std::string_view t_band = "       ▐"_cp;
  const std::string_view wide_band = "                                     ▐"_cp;
  for (int row = 5; row <= 21; ++row) {
    WriteAt(console, row, 13, 8, 0, "▌"_cp);
    console.SetColors(15, 0);
    console.WriteText(t_band);
    WriteAt(console, row, 26, 8, 0, "▌"_cp);
    console.SetColors(15, 0);
    console.WriteText(wide_band);
    // Splits the wide band into the u band and the i band.
    WriteAt(console, row, 45, 15, 0, "▐"_cp);
    WriteAt(console, row, 46, 7, 7, " ");
    WriteAt(console, row, 47, 8, 0, "▌"_cp);
  }
}

// Has to follow DrawPanel and DrawBands: the bands also cover row 6, and drawn later they would
// cut the line under the headings.
void DrawFrameLines(toolkit::Console& console) {
  WriteAt(console, 4, 11, 0, 7, "╒═══════════╤═══════════════════════════════════════════╕"_cp);
  WriteAt(console, 6, 11, 0, 7, "╞═══════════╪═══════════════════════════════════════════╡"_cp);
  WriteAt(console, 22, 11, 0, 7, "╘═══════════╧═══════════════════════════════════════════╛"_cp);
}

void DrawHeadings(toolkit::Console& console, const TransientTexts& texts) {
  WriteAt(console, 5, 15, 10, 0, texts.time_head);
  WriteAt(console, 5, 33, 10, 0, texts.voltage_head);
  WriteAt(console, 5, 53, 10, 0, texts.current_head);
}

// Centred under the panel, in the colours of the error boxes, with a blank either side.
void DrawOutOfRangeLine(toolkit::Console& console, const TransientTexts& texts) {
  const std::string line = " " + std::string(texts.out_of_range_line) + " ";
  const int col = kPanelInsideCol + (kPanelInsideWidth - static_cast<int>(line.size())) / 2;
  WriteAt(console, kOutOfRangeRow, col, 14, 4, line);
}

// Everything of the table but its bars, on the page that starts at PageStart.
void DrawTable(const TransientState& s, toolkit::Console& console, const TransientTexts& texts) {
  DrawPanel(console);
  DrawBands(console);
  DrawFrameLines(console);
  DrawHeadings(console, texts);
  if (s.OutOfRange) DrawOutOfRangeLine(console, texts);
  SHOWPAGE(s, console);
}

}  // namespace

float ListedRows(const TransientState& s) {
  return s.OutOfRange ? s.PointCount + 1 : s.PointCount;
}

// Both patterns are seven characters wide, the width that SHOWPAGE blanks; exactly 1 still takes
// the one with five decimals.
std::string TimeFormatFor(float max_abs_t) {
  return max_abs_t > 1 ? "####.##" : "#.#####";
}

// Above 999, three decimals are given up for places before the point; the width stays nine.
std::string ValueFormatFor(float max_abs) {
  return max_abs > 999 ? "#######.#" : "####.####";
}

void SHOWPAGE(const TransientState& s, toolkit::Console& console) {
  for (int p = 1; p <= kPageLines; ++p) {
    const int row = p + kFirstDataRow - 1;
    if (s.PageStart + p <= ListedRows(s)) {
      const std::size_t k = TransientState::Row(s.PageStart + static_cast<float>(p - 1));
      console.Locate(row, 14);
      console.SetColors(13, 0);
      console.WriteNumber(s.FmtT, s.PointT[k]);
      console.Locate(row, 30);
      console.SetColors(11, 0);
      console.WriteNumber(s.FmtU, s.PointU[k]);
      console.Locate(row, 50);
      console.WriteNumber(s.FmtI, s.PointI[k]);
    } else {
      // Nothing clears the screen between pages, so a short last page must wipe the numbers of the
      // page before.
      WriteAt(console, row, 14, 11, 0, std::string(7, ' '));
      WriteAt(console, row, 30, 11, 0, std::string(11, ' '));
      WriteAt(console, row, 50, 11, 0, std::string(11, ' '));
    }
  }
}

void SHOWRESULTS(TransientState& s, shell::Shell& shell, const TransientTexts& texts) {
  toolkit::Console& console = shell.tk().console;
  shell.BindHelp(&shell::Shell::HELPRESULTS);
  if (s.TransientData.DataCheck == 0) {
    shell.NODATABOX();
    return;
  }
  // The formats follow the maxima of the last run, so they are chosen anew at each opening.
  s.FmtT = TimeFormatFor(s.MaxAbsT);
  s.FmtU = ValueFormatFor(s.MaxAbsU);
  s.FmtI = ValueFormatFor(s.MaxAbsI);
  s.PageStart = 0;
  DrawTable(s, console, texts);

  for (;;) {
    // A handler that runs while the table polls (help, about) takes its own closing key; what
    // it leaves in LastKey is overwritten here, so that key never reaches the table.
    do {
      s.LastKey = console.ReadKey();
    } while (s.LastKey.empty());
    const auto first = static_cast<std::uint8_t>(s.LastKey[0]);
    if (first == platform::code::kEsc) return;
    if (s.LastKey == platform::function_key(shell::kSaveKey)) {
      shell.SAVEDBOX(console.frontend().save_file("transient_analysis-results", "csv",
                                                  shell::ToCsv(ResultsOf(s))));
      continue;
    }
    if (s.LastKey == platform::function_key(kAnalysisKey)) {
      SHOWANALYSIS(s, shell, texts);
      continue;
    }
    if (s.LastKey == platform::function_key(kGraphKey)) {
      // The table comes back on the page it was left, bars and all.
      SHOWTRANSIENTGRAPH(s, shell, texts);
      // The graph left the screen in another mode, so the frame is needed again as well as the
      // numbers. Help is already bound back to the results by SHOWTRANSIENTGRAPH.
      console.SetScreenMode(0);
      shell.SHOWMODE(2);
      DrawTable(s, console, texts);
      continue;
    }
    if (s.LastKey.size() < 2) continue;  // one-character keys do nothing
    const auto scan = static_cast<std::uint8_t>(s.LastKey[1]);
    // Page starts are multiples of 15, so "above 14" means there is a full page to go back and
    // PageStart cannot drop below 0.
    if ((scan == platform::scan::kPgUp || scan == platform::scan::kUp) && s.PageStart > 14)
      s.PageStart -= kPageLines;
    // Moves on only if a row is left to show: with 31 rows the starts are 0, 15 and 30, with 30
    // rows only 0 and 15, so no empty page appears.
    if ((scan == platform::scan::kPgDn || scan == platform::scan::kDown) &&
        ListedRows(s) - kPageLines > s.PageStart)
      s.PageStart += kPageLines;
    SHOWPAGE(s, console);
  }
}

}  // namespace transient
