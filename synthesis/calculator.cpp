/*
 * Runs the calculator window from opening to removal. CALCULATOR takes over F1 and F10, resets the
 * state, draws the fixed parts once and then passes each key to CalcKeyAction, whose outcome
 * decides whether CALCSHOW repaints the values. F10 runs CALCLEAVE from within a keyboard poll; it
 * only sets CalcLeave in the shared state and hands both keys back, and the loop then ends and
 * removes the window.
 */
#include "synthesis/calculator.h"

#include <string>
#include <string_view>

#include "platform/cp866.h"
#include "synthesis/calculator_actions.h"
#include "toolkit/menu.h"

namespace synthesis {
namespace {

using namespace platform::literals;

constexpr int kF1 = 1, kF10 = 10;

// A run of one CP866 character.
std::string Run(int count, std::string_view ch) {
  std::string text;
  for (int i = 0; i < count; ++i) text += ch;
  return text;
}

void DrawWindow(toolkit::WindowStack& windows, const CalculatorTexts& texts) {
  windows.MAKEWINDOW(4, 7, 19, kCalculatorWidth, toolkit::COLORATTR(0, 7), 2, 2, 1);
  windows.TITLEWINDOW(2, texts.title);
  windows.TITLEWINDOW(4, texts.exit_title);
  windows.WPRINT(2, kCalculatorLabelCol, texts.memory_label);
  windows.WPRINT(4, kCalculatorLabelCol, texts.number_label);
  windows.WPRINT(6, kCalculatorLabelCol, texts.operation_label);
  windows.WPRINT(6, kLegendCol, std::string("┌"_cp) + Run(41, "─"_cp) + std::string("╢"_cp));
  int row = 7;
  // The legend starts at row 7 and the bottom frame is row 18 of the 19, so at most 11 lines fit.
  for (std::string_view line : texts.legend) {
    windows.WPRINT(row, kLegendCol, "│"_cp);
    windows.WPRINT(row++, kLegendCol + 1, line);
  }
  windows.WPRINT(18, kLegendCol, "╧"_cp);
}

// A number or memory text: a minus sign one column left of where a first digit stands.
void WritePart(toolkit::WindowStack& windows, int row, int col, const std::string& text) {
  if (text.empty()) return;
  // With col 10, "-5" starts at column 9 and "5" at 10, so the digits line up.
  windows.WPRINT(row, text.front() == '-' ? col - 1 : col, text);
}

bool IsOperationKey(float code) {
  return code == 42 || code == 43 || code == 45 || code == 47;
}
bool IsExponentialKey(float code) {
  return code == 69 || code == 101 || code == 147 || code == 227;
}

}  // namespace

void CALCSHOW(toolkit::WindowStack& windows, CalculatorState& s) {
  PrepareShownTexts(s);
  const std::string shade = Run(25, "░"_cp);
  // Each field starts two columns before its number, so the shade also covers the column of a
  // minus sign and wipes an old one.
  const int left = s.ReCol - 2, right = s.ImCol - 2;

  // The three cells are shaded first to clear the last mark; an operation sign takes the middle
  // one, "Exp" all three. No code passes both tests, so the two never overlap.
  windows.WPRINT(s.NumRow + 2, left, Run(3, "░"_cp));
  if (IsOperationKey(s.KeyCode)) windows.WPRINT(s.NumRow + 2, left + 1, s.CalcKey);
  if (IsExponentialKey(s.KeyCode)) windows.WPRINT(s.NumRow + 2, left, "Exp");

  windows.WPRINT(s.MemRow, left, shade);
  windows.WPRINT(s.MemRow, right, shade + "j");
  windows.WPRINT(s.NumRow, left, shade);
  windows.WPRINT(s.NumRow, right, shade + "j");

  if (s.Component == 1) {
    // The marks run under the active component and blanks erase them under the other. The right
    // part is 26 wide, not 25, because of its "j".
    windows.WPRINT(s.NumRow + 1, left, std::string(25, '~'));
    windows.WPRINT(s.NumRow + 1, right, std::string(26, ' '));
  } else {
    windows.WPRINT(s.NumRow + 1, right, std::string(26, '~'));
    windows.WPRINT(s.NumRow + 1, left, std::string(25, ' '));
  }

  // The texts come last, as the shading above would cover them.
  WritePart(windows, s.MemRow, s.ReCol, s.MemText(1));
  WritePart(windows, s.MemRow, s.ImCol, s.MemText(2));
  WritePart(windows, s.NumRow, s.ReCol, s.CalcText(1));
  WritePart(windows, s.NumRow, s.ImCol, s.CalcText(2));
}

void CALCLEAVE(toolkit::Console& console, CalculatorState& state,
               const CalculatorHandlers& handlers) {
  // The window stays open here; CALCULATOR removes it once its loop sees the flag.
  state.CalcLeave = 1;
  console.BindKey(kF1, handlers.main_help);
  console.BindKey(kF10, handlers.exit_routine);
}

void CALCULATOR(toolkit::Toolkit& tk, CalculatorState& state, const CalculatorHandlers& handlers,
                const CalculatorTexts& texts) {
  toolkit::Console& console = tk.console;
  toolkit::WindowStack& windows = tk.windows;

  console.KeyOn(kF10);
  // The handlers are copied into the binding, but console and state are held by reference and must
  // live as long as F10 is bound to it.
  console.BindKey(kF10, [&console, &state, handlers] { CALCLEAVE(console, state, handlers); });
  console.BindKey(kF1, handlers.help);

  // Must leave CalcLeave at a value other than 1, or the loop below would end before taking a key.
  ResetOnEntry(state);
  DrawWindow(windows, texts);
  CALCSHOW(windows, state);

  // F1 and F10 are serviced only while the loop polls the keyboard, never inside an action.
  // CalcLeave is tested after the poll that may have run CALCLEAVE and before a key is taken, so
  // that a key typed after F10 is left for the main menu.
  while (state.CalcLeave != 1) {
    if (!console.KeyWaiting() || state.CalcLeave == 1) continue;
    const platform::KeyString key = console.ReadKey();
    // ReadKey may itself have run CALCLEAVE, so the flag is tested again before the key can change
    // the state.
    if (state.CalcLeave == 1 || key.empty()) continue;
    switch (CalcKeyAction(state, key)) {
      case CalcOutcome::kIgnored:
        break;
      case CalcOutcome::kShow:
        CALCSHOW(windows, state);
        break;
      case CalcOutcome::kOverflow:
        // The usual repaint comes first, since it would shade over the message. The operation mark
        // is then cleared, and the message stays until a later key causes a repaint.
        CALCSHOW(windows, state);
        windows.WPRINT(state.NumRow + 2, state.ReCol - 2, Run(3, "░"_cp));
        windows.WPRINT(state.NumRow, state.ReCol, texts.overflow);
        break;
    }
  }
  windows.REMOVEWINDOW();
}

}  // namespace synthesis
