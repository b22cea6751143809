#include "transient/input_data.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/cp866.h"
#include "platform/screen_text.h"
#include "transient/integrate.h"

namespace transient {
namespace {

using namespace platform::literals;
using Data = TransientDataRecord;

// Array order is the typing order, and index plus one is the entry number. Reenter tests for 1, 8
// and 9 literally, so moving tk, Uc0 or iL0 breaks its follow-up updates.
constexpr std::array<InputCell, 9> kCells = {{
    {&Data::tk, "tk", 2, kDurationCol, 1, false},
    {&Data::a10, "a10", 6, 16, 0, true},
    {&Data::a11, "a11", 6, 30, 0, true},
    {&Data::a12, "a12", 6, 49, 0, true},
    {&Data::a20, "a20", 10, 16, 0, true},
    {&Data::a21, "a21", 10, 30, 0, true},
    {&Data::a22, "a22", 10, 49, 0, true},
    {&Data::Uc0, "Uc0", 13, kInitialValueCol, 0, false},
    {&Data::iL0, "iL0", 15, kInitialValueCol, 0, false},
}};

constexpr int kPictureColumn = kLabelCol;
constexpr std::size_t kPictureWidth = 55;

std::string Padded(std::string_view text) {
  std::string line(text);
  if (line.size() < kPictureWidth) line.resize(kPictureWidth, ' ');
  return line;
}

void DrawPicture(toolkit::WindowStack& windows, const TransientTexts& texts) {
  // The shaded runs must begin where kCells puts its fields: the first starts 10 characters in,
  // and 6 + 10 = 16, the column of a10 and a20.
  const std::string_view equation =
      " ───── =  ░░░░░░░░░░░ + ░░░░░░░░░░░░ *Uc + ░░░░░░░░░░░░ *iL"_cp;
  windows.WPRINT(2, kPictureColumn, Padded(texts.duration_label));
  windows.WPRINT(5, kPictureColumn, Padded("  dUc"));
  windows.WPRINT(6, kPictureColumn, equation);
  windows.WPRINT(7, kPictureColumn, Padded("  dt"));
  windows.WPRINT(9, kPictureColumn, Padded("  diL"));
  windows.WPRINT(10, kPictureColumn, equation);
  windows.WPRINT(11, kPictureColumn, Padded("  dt"));
  windows.WPRINT(13, kPictureColumn, Padded(texts.voltage_label));
  windows.WPRINT(15, kPictureColumn, Padded(texts.current_label));
}

// Gives PointT[0] its zero: StartIntegration sets row 0 of the other two columns, and INTEGRATE
// writes from row 1 on.
void ClearPointTable(TransientState& s) {
  s.PointT.fill(0);
  s.PointU.fill(0);
  s.PointI.fill(0);
}

// A value in the words of the screen: the label left of its cell, or the name a coefficient of
// the equations has in the help and in data files.
std::string FieldLabel(const InputCell& cell, const TransientTexts& texts) {
  if (cell.value == &Data::tk) return platform::readable_label(texts.duration_label);
  if (cell.value == &Data::Uc0) return platform::readable_label(texts.voltage_label);
  if (cell.value == &Data::iL0) return platform::readable_label(texts.current_label);
  return std::string(cell.name);
}

void EnterValue(TransientState& s, shell::Shell& shell, const InputCell& cell,
                const TransientTexts& texts) {
  shell.NUMFIELD(cell.row, cell.col, s.TransientData.*cell.value, cell.NonNegative,
                 FieldLabel(cell, texts));
}

// Clears the cell of the entry and takes its value again, with the values that depend on it.
void Reenter(TransientState& s, shell::Shell& shell, const TransientTexts& texts,
             float ItemNumber) {
  toolkit::WindowStack& windows = shell.tk().windows;
  for (int entry = 1; entry <= static_cast<int>(kCells.size()); ++entry) {
    if (ItemNumber != static_cast<float>(entry)) continue;
    const InputCell& cell = CellOfEntry(entry);
    // Only nine columns are re-marked: the rest of a longer old entry stays until overwritten.
    windows.WPRINT(cell.row, cell.col, cell.coefficient ? "░░░░░░░░░"_cp : "         ");
    EnterValue(s, shell, cell, texts);
    TransientDataRecord& d = s.TransientData;
    if (entry == 1) {
      s.EndTime = static_cast<float>(static_cast<long double>(d.tk) * 1.3L);
      s.StepH = static_cast<float>(static_cast<long double>(d.tk) / 20);
    } else if (entry == 8) {
      s.PointU[0] = s.StateY[1] = s.StateZ[1] = d.Uc0;
    } else if (entry == 9) {
      s.PointI[0] = s.StateY[2] = s.StateZ[2] = d.iL0;
    }
    return;
  }
}

}  // namespace

// Entry 0 or 10 makes at() throw std::out_of_range.
const InputCell& CellOfEntry(int entry) {
  return kCells.at(static_cast<std::size_t>(entry - 1));
}

void INPUTDATA(TransientState& s, shell::Shell& shell, const TransientTexts& texts,
               const std::array<std::string, 9>* typed) {
  toolkit::Console& console = shell.tk().console;
  toolkit::WindowStack& windows = shell.tk().windows;
  for (;;) {
    shell.BindHelp(&shell::Shell::HELPINPUT);
    ClearPointTable(s);
    shell.SHOWMODE(1);
    windows.MAKEWINDOW(3, 7, 19, kInputWindowWidth, toolkit::COLORATTR(0, 7), 2, 2, 1);
    windows.TITLEWINDOW(2, texts.input_title);
    DrawPicture(windows, texts);
    for (std::size_t entry = 0; entry < kCells.size(); ++entry) {
      const InputCell& cell = kCells[entry];
      if (typed)
        shell.TYPEDFIELD(cell.row, cell.col, s.TransientData.*cell.value, (*typed)[entry]);
      else
        EnterValue(s, shell, cell, texts);
    }
    typed = nullptr;  // a repeated input is typed afresh
    StartIntegration(s);
    // From the data check on, F1 does nothing until the task returns.
    console.KeyOff(1);

    auto data_check = [&s] {
      s.TransientData.DataCheck = DataCheckOf(s.TransientData);
      return s.TransientData.DataCheck != 0;
    };
    if (!data_check()) {
      windows.REMOVEWINDOW();
      shell.NODATABOX();
      continue;
    }
    // After a correction the dialog runs the data check itself; when it fails, or after
    // " Повторить ввод", the input window is gone and the input starts again.
    int Accepted = 0;
    shell.CHECKDIALOG(
        {[&](float ItemNumber) { Reenter(s, shell, texts, ItemNumber); }, data_check, nullptr},
        Accepted);
    if (Accepted == 0) continue;

    static_cast<PointTable&>(s) = Integrate(
        s.TransientData, {.before_attempt = [&console] { console.Step(); }, .accepted = {}});
    windows.REMOVEWINDOW();
    return;
  }
}

// Absolute values keep factors of opposite sign from cancelling: tk = 2, a11 = -3, a12 = 3 and
// zeros elsewhere give 12, not 0.
float DataCheckOf(const TransientDataRecord& d) {
  return static_cast<float>(
      static_cast<long double>(d.tk) *
      (std::fabs(static_cast<long double>(d.a12)) + std::fabs(static_cast<long double>(d.a11)) +
       std::fabs(static_cast<long double>(d.a21)) + std::fabs(static_cast<long double>(d.a22))));
}

}  // namespace transient
