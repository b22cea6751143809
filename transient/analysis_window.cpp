/*
 * Lays the analysis of a circuit out as text and shows it in a window until a key is pressed.
 * AnalysisLines turns the numbers into pairs of window row and text without touching the screen;
 * SHOWANALYSIS opens the window, prints the pairs and removes the window again. The texts are
 * CP866, one byte to a column, so byte counts serve as widths.
 */
#include "transient/analysis_window.h"

#include <cmath>
#include <cstddef>

#include "toolkit/menu.h"

namespace transient {
namespace {

constexpr std::string_view kDot = "\xFA";       // the middle dot of CP866
constexpr std::size_t kContinuationIndent = 7;  // under the right-hand side of "u(t) = "

// The sign becomes the operator between two terms; zero takes the plus.
std::string Signed(double value) {
  return (value < 0 ? " - " : " + ") + FourDigits(std::fabs(value));
}

// The trace is negated because the equation subtracts it: trace -3 and det 2 give + 3 before p and
// + 2 after it.
std::string Equation(const CircuitAnalysis& a, const AnalysisTexts& t) {
  // p^2 - (a11 + a22)·p + (a11·a22 - a12·a21) = 0 with its numbers and the signs merged.
  return std::string(t.equation) + " p^2" + Signed(-a.trace) + std::string(kDot) + "p" +
         Signed(a.det) + " = 0";
}

std::string RootText(const Root& root) {
  if (root.im == 0) return FourDigits(root.re);
  return FourDigits(root.re) + (root.im < 0 ? " - j" : " + j") + FourDigits(std::fabs(root.im));
}

// The pieces of a closed form on at most `lines` lines, a continuation indented under its
// right-hand side; a piece too long for a line is cut.
std::vector<std::string> Wrapped(const std::vector<std::string>& pieces, std::size_t lines) {
  std::vector<std::string> out{""};
  for (const std::string& piece : pieces) {
    // An empty line takes its piece whatever the length, so no blank line comes first. When the
    // last allowed line has no room, that piece and all after it are dropped.
    if (!out.back().empty() && out.back().size() + piece.size() > kAnalysisTextWidth) {
      if (out.size() == lines) break;
      out.push_back(std::string(kContinuationIndent, ' '));
    }
    out.back() += piece;
  }
  for (std::string& line : out)
    if (line.size() > kAnalysisTextWidth) line.resize(kAnalysisTextWidth);
  return out;
}

std::string Pair(std::string_view label, double u, double i) {
  return std::string(label) + " u = " + FourDigits(u) + ", i = " + FourDigits(i);
}

}  // namespace

std::vector<AnalysisLine> AnalysisLines(const CircuitAnalysis& a, const AnalysisTexts& t) {
  std::vector<AnalysisLine> lines;
  lines.push_back({2, Equation(a, t)});
  lines.push_back({3, std::string(t.roots) + " p1 = " + RootText(a.roots[0]) +
                          ",  p2 = " + RootText(a.roots[1])});
  // The kind's value is the index, so t.kinds must follow the order of TransientKind.
  lines.push_back(
      {4, std::string(t.kind) + " " + std::string(t.kinds[static_cast<std::size_t>(a.kind)])});
  // Rows are fixed: a line that does not apply leaves its row blank instead of moving the others
  // up.
  if (a.basis == Basis::kComplex)
    lines.push_back({5, std::string(t.frequency) + " " + FourDigits(a.omega) + ", " +
                            std::string(t.period) + " " + FourDigits(a.period) + ", " +
                            std::string(t.damping) + " " + FourDigits(std::fabs(a.roots[0].re))});
  std::string constants(t.time_constants);
  for (std::size_t k = 0; k < a.time_constants.size(); ++k)
    constants += (k == 0 ? " " : ", ") + FourDigits(a.time_constants[k]);
  if (a.time_constants.empty()) constants += " " + std::string(t.none);
  lines.push_back({6, constants});
  if (a.settling_time) {
    lines.push_back({7, std::string(t.duration) + " " + FourDigits(*a.settling_time)});
    if (a.hint == DurationHint::kNotOverByTk) lines.push_back({8, std::string(t.not_over)});
    if (a.hint == DurationHint::kMuchLonger) lines.push_back({8, std::string(t.much_longer)});
  }
  lines.push_back({9, a.steady_state
                          ? Pair(t.steady_state, a.steady_state->u, a.steady_state->i)
                          : std::string(t.steady_state) + " " + std::string(t.no_steady_state)});
  lines.push_back({11, std::string(t.solution)});
  int row = 12;
  for (const auto* terms : {&a.u_terms, &a.i_terms}) {
    const char variable = terms == &a.u_terms ? 'u' : 'i';
    for (const std::string& line : Wrapped(ClosedFormPieces(a, *terms, variable), 2))
      lines.push_back({row++, line});
    // The form of i starts at row 14 even when u filled only row 12; at two lines each, they end
    // by rows 13 and 15.
    row = 14;
  }
  lines.push_back({17, Pair(t.deviation, a.deviation_u, a.deviation_i)});
  for (AnalysisLine& line : lines)
    if (line.text.size() > kAnalysisTextWidth) line.text.resize(kAnalysisTextWidth);
  return lines;
}

void SHOWANALYSIS(const TransientState& state, shell::Shell& shell, const TransientTexts& texts) {
  toolkit::Console& console = shell.tk().console;
  toolkit::WindowStack& windows = shell.tk().windows;
  windows.MAKEWINDOW(kAnalysisRow, kAnalysisCol, kAnalysisRows, kAnalysisCols,
                     toolkit::COLORATTR(0, 3), 2, 2, 1);
  windows.TITLEWINDOW(2, texts.analysis.title);
  windows.TITLEWINDOW(6, shell.table().texts.close_title);
  // A refused window prints nothing but still holds its stack level, so the key wait and
  // REMOVEWINDOW run in either case.
  for (const AnalysisLine& line : AnalysisLines(AnalyseCircuit(state), texts.analysis))
    windows.WPRINT(line.row, kAnalysisTextCol, line.text);
  // Any key closes the window and does nothing else.
  std::string key;
  do key = console.ReadKey();
  while (key.empty());
  windows.REMOVEWINDOW();
}

}  // namespace transient
