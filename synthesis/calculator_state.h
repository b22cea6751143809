// The program-wide variables of the complex calculator. They live as long as the program, so that
// CalcState, CalcKey and KeyCode carry over from one visit of the calculator to the next; the
// values and the memory are reset on every entry. Texts are CP866 bytes; the parts are numbered
// 1 (real) and 2 (imaginary) and reached only through the accessors, which refuse any other part.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/key.h"

namespace synthesis {

struct CalculatorState {
  std::string CalcState;        // "In", "Op2", "Enter", "Esc", "i", or empty before any key
  platform::KeyString CalcKey;  // the last key read
  float KeyCode = 0;            // code of CalcKey's first character (0 for extended keys)
  float Component = 1;          // the part being typed
  std::array<std::string, 3> CalcTexts{};  // elements 1 and 2; reach them through CalcText()
  float PointTyped = 0;
  float CalcMaxLen = 12;
  std::array<std::string, 3> MemTexts{};  // elements 1 and 2; reach them through MemText()
  double CurRe = 0, CurIm = 0;            // the current number
  double AccRe = 0, AccIm = 0;            // the first operand of the pending operation
  double MemRe = 0, MemIm = 0;            // the memory
  float PendingOp = 0;                    // key code of the pending operation: 42, 43, 45, 47 or 0
  float CalcLeave = 0;                    // 1 once F10 has asked to leave

  // Positions inside the calculator window, set on entry.
  int MemRow = 2, NumRow = 4, ReCol = 15, ImCol = 42;

  std::string& CalcText(int part) { return CalcTexts.at(checked(part)); }
  const std::string& CalcText(int part) const { return CalcTexts.at(checked(part)); }
  std::string& MemText(int part) { return MemTexts.at(checked(part)); }
  const std::string& MemText(int part) const { return MemTexts.at(checked(part)); }
  // The text of the part being typed.
  std::string& TypedText() { return CalcText(static_cast<int>(Component)); }

 private:
  static std::size_t checked(int part) {
    if (part != 1 && part != 2) throw std::out_of_range("calculator part out of range");
    return static_cast<std::size_t>(part);
  }
};

}  // namespace synthesis
