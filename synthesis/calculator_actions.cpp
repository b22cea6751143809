#include "synthesis/calculator_actions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "synthesis/numtext.h"

namespace synthesis {
namespace {

// The value of pi in every conversion between degrees and radians.
constexpr double kPi = 3.1415926;

constexpr int kAdd = 43, kSubtract = 45, kMultiply = 42, kDivide = 47;

// Passes values through and remembers whether any of them left the double range.
class RangeCheck {
 public:
  double operator()(double value) {
    if (!std::isfinite(value)) overflow_ = true;
    return value;
  }
  bool overflow() const { return overflow_; }

 private:
  bool overflow_ = false;
};

// The sum of the squares of a nonzero number's parts may fall below the normal range of a double,
// where it loses digits or vanishes (a tiny divisor would then look like 0). The parts are then
// scaled by a power of two, which is exact, before they are squared: the exponent k by which they
// are divided, 0 where the plain squares are sound.
int TinySquaresScale(double re, double im, double sum_of_squares) {
  if (sum_of_squares >= std::numeric_limits<double>::min() || (re == 0 && im == 0)) return 0;
  return std::ilogb(std::max(std::fabs(re), std::fabs(im)));
}

// sqrt(re^2 + im^2).
double Modulus(double re, double im, RangeCheck& ok) {
  const double sum = ok(ok(re * re) + ok(im * im));
  const int k = TinySquaresScale(re, im, sum);
  if (k == 0) return std::sqrt(sum);
  const double scaled_re = std::ldexp(re, -k), scaled_im = std::ldexp(im, -k);
  return std::ldexp(std::sqrt(scaled_re * scaled_re + scaled_im * scaled_im), k);
}

double Sign(double x) {
  return x > 0 ? 1 : x < 0 ? -1 : 0;
}

bool StateIs(const CalculatorState& s, const char* value) {
  return s.CalcState == value;
}

bool StartsNewNumber(const CalculatorState& s) {
  return StateIs(s, "Op2") || StateIs(s, "Enter");
}

void RemoveLeadingBlank(std::string& text) {
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
}

void ClearTexts(CalculatorState& s) {
  s.CalcText(1).clear();
  s.CalcText(2).clear();
}

void SetTexts(CalculatorState& s, double re, double im) {
  s.CalcText(1) = NUMTEXT(re);
  s.CalcText(2) = NUMTEXT(im);
}

// Esc: everything but the memory cleared.
void Reset(CalculatorState& s) {
  s.Component = 1;
  s.CalcState = "Esc";
  s.CurRe = s.CurIm = s.AccRe = s.AccIm = 0;
  ClearTexts(s);
  s.PointTyped = 0;
  s.PendingOp = 0;
}

CalcOutcome Overflow(CalculatorState& s) {
  Reset(s);
  return CalcOutcome::kOverflow;
}

CalcOutcome Imaginary(CalculatorState& s) {
  if (StartsNewNumber(s)) ClearTexts(s);
  s.Component = 2;
  s.PointTyped = 0;
  s.CalcState = "i";
  return CalcOutcome::kShow;
}

CalcOutcome Erase(CalculatorState& s) {
  std::string& text = s.TypedText();
  if (text.empty()) return CalcOutcome::kIgnored;
  if (text.back() == '.') s.PointTyped = 0;
  text.pop_back();
  return CalcOutcome::kShow;
}

CalcOutcome DigitOrPoint(CalculatorState& s, char ch) {
  // Only a text of exactly the limit stops typing, tested before a new number clears the texts.
  if (s.TypedText().size() == static_cast<std::size_t>(s.CalcMaxLen)) return CalcOutcome::kIgnored;
  if (ch == '.' && s.PointTyped != 0) return CalcOutcome::kIgnored;
  if (StartsNewNumber(s)) {
    ClearTexts(s);
    s.CurRe = s.CurIm = 0;
  }
  if (StateIs(s, "Enter")) {
    s.AccRe = s.CurRe;
    s.AccIm = s.CurIm;
  }
  if (ch == '.') s.PointTyped = 1;
  s.TypedText() += ch;
  s.CalcState = "In";
  return CalcOutcome::kShow;
}

CalcOutcome SignChange(CalculatorState& s) {
  if (StateIs(s, "Op2")) s.TypedText().clear();
  std::string& text = s.TypedText();
  if (!text.empty() && text.front() == '-') {
    text.erase(0, 1);
  } else {
    text.insert(0, 1, '-');
  }
  s.CalcState = "In";
  return CalcOutcome::kShow;
}

// The text a part of the number line shows for a value.
std::string ShownText(double value) {
  std::string text = NUMTEXT(value);
  RemoveLeadingBlank(text);
  return text;
}

// A part shown after Enter, E or A is the held value, which becomes a first operand in full
// precision. Where its text is no longer that value's (shortened with Backspace, or typed and
// closed with Enter right after "i", which completes nothing), the text is read instead, so that
// the first operand is always the number on the screen. False on overflow, changing nothing.
bool TakeShownNumber(CalculatorState& s) {
  RangeCheck ok;
  const double re = s.CalcText(1) == ShownText(s.CurRe) ? s.CurRe : ok(TextValue(s.CalcText(1)));
  const double im = s.CalcText(2) == ShownText(s.CurIm) ? s.CurIm : ok(TextValue(s.CalcText(2)));
  if (ok.overflow()) return false;
  s.CurRe = re;
  s.CurIm = im;
  return true;
}

CalcOutcome Operation(CalculatorState& s, int key_code) {
  if (StateIs(s, "In") || StateIs(s, "Enter")) {
    if (StateIs(s, "Enter") && !TakeShownNumber(s)) return Overflow(s);
    if (!CALCEVAL(s)) return Overflow(s);
    s.PendingOp = static_cast<float>(key_code);
    s.AccRe = s.CurRe;
    s.AccIm = s.CurIm;
  }
  s.Component = 1;
  s.CalcState = "Op2";
  return CalcOutcome::kShow;
}

CalcOutcome Equals(CalculatorState& s) {
  if (!CALCEVAL(s)) return Overflow(s);
  s.CalcState = "Enter";
  return CalcOutcome::kShow;
}

CalcOutcome SquareRoot(CalculatorState& s) {
  RangeCheck ok;
  const double re = ok(TextValue(s.CalcText(1)));
  const double im = ok(TextValue(s.CalcText(2)));
  const double r = std::sqrt(Modulus(re, im, ok));
  double half_angle;
  if (re == 0) {
    half_angle = Sign(im) * kPi / 4;
  } else {
    half_angle = (std::atan(ok(im / re)) + (re < 0 ? kPi : 0)) / 2;
  }
  if (ok.overflow()) return Overflow(s);
  s.Component = 1;
  s.CurRe = r * std::cos(half_angle);
  s.CurIm = r * std::sin(half_angle);
  SetTexts(s, s.CurRe, s.CurIm);
  return CalcOutcome::kShow;
}

CalcOutcome ToExponential(CalculatorState& s) {
  RangeCheck ok;
  const double re = ok(TextValue(s.CalcText(1)));
  const double im = ok(TextValue(s.CalcText(2)));
  double modulus, phase;
  if (re == 0) {
    // The modulus of a purely imaginary number needs no square.
    modulus = std::fabs(im);
    phase = 90 * Sign(im);
  } else {
    modulus = Modulus(re, im, ok);
    phase = std::atan(ok(im / re)) * 180 / kPi + (re < 0 ? 180 : 0);
  }
  if (ok.overflow()) return Overflow(s);
  s.CurRe = modulus;
  s.CurIm = phase;
  SetTexts(s, modulus, phase);
  s.CalcState = "Enter";
  s.Component = 1;
  return CalcOutcome::kShow;
}

CalcOutcome ToAlgebraic(CalculatorState& s) {
  RangeCheck ok;
  const double modulus = ok(TextValue(s.CalcText(1)));
  const double phase = ok(ok(TextValue(s.CalcText(2))) * kPi) / 180;
  if (ok.overflow()) return Overflow(s);
  s.CurRe = modulus * std::cos(phase);
  s.CurIm = modulus * std::sin(phase);
  SetTexts(s, s.CurRe, s.CurIm);
  s.CalcState = "Enter";
  s.Component = 1;
  return CalcOutcome::kShow;
}

CalcOutcome Store(CalculatorState& s) {
  RangeCheck ok;
  const double re = ok(TextValue(s.CalcText(1)));
  const double im = ok(TextValue(s.CalcText(2)));
  if (ok.overflow()) return Overflow(s);
  s.MemRe = re;
  s.MemIm = im;
  return CalcOutcome::kShow;
}

CalcOutcome Recall(CalculatorState& s) {
  s.CalcText(1) = s.MemText(1);
  s.CalcText(2) = s.MemText(2);
  s.CurRe = s.MemRe;
  s.CurIm = s.MemIm;
  s.CalcState = "In";
  return CalcOutcome::kShow;
}

enum class KeyAction {
  kNone,
  kImaginary,
  kReset,
  kEquals,
  kErase,
  kDigitOrPoint,
  kSignChange,
  kOperation,
  kSquareRoot,
  kStore,
  kRecall,
  kToExponential,
  kToAlgebraic,
};

// The code table: CP866 codes, the control letters in the Latin and the Russian layout (the
// letter on the same key), both cases. Unused places hold -1.
struct KeyRow {
  KeyAction action;
  std::array<int, 11> codes;
};
constexpr KeyRow kKeyTable[] = {
    {KeyAction::kImaginary, {105, 73, 152, 232, -1, -1, -1, -1, -1, -1, -1}},  // i I Ш ш
    {KeyAction::kReset, {27, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {KeyAction::kEquals, {13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {KeyAction::kErase, {8, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {KeyAction::kDigitOrPoint, {46, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57}},      // . 0..9
    {KeyAction::kSignChange, {96, 126, 40, 41, -1, -1, -1, -1, -1, -1, -1}},       // ` ~ ( )
    {KeyAction::kOperation, {42, 43, 45, 47, -1, -1, -1, -1, -1, -1, -1}},         // * + - /
    {KeyAction::kSquareRoot, {81, 113, 137, 169, -1, -1, -1, -1, -1, -1, -1}},     // Q q Й й
    {KeyAction::kStore, {77, 109, 156, 236, -1, -1, -1, -1, -1, -1, -1}},          // M m Ь ь
    {KeyAction::kRecall, {82, 114, 138, 170, -1, -1, -1, -1, -1, -1, -1}},         // R r К к
    {KeyAction::kToExponential, {69, 101, 147, 227, -1, -1, -1, -1, -1, -1, -1}},  // E e У у
    {KeyAction::kToAlgebraic, {65, 97, 148, 228, -1, -1, -1, -1, -1, -1, -1}},     // A a Ф ф
};

KeyAction ActionOf(int code) {
  for (const KeyRow& row : kKeyTable)
    for (int c : row.codes)
      if (c == code) return row.action;
  return KeyAction::kNone;
}

CalcOutcome Act(CalculatorState& s, int code) {
  switch (ActionOf(code)) {
    case KeyAction::kImaginary:
      return Imaginary(s);
    case KeyAction::kReset:
      Reset(s);
      return CalcOutcome::kShow;
    case KeyAction::kEquals:
      return Equals(s);
    case KeyAction::kErase:
      return Erase(s);
    case KeyAction::kDigitOrPoint:
      return DigitOrPoint(s, static_cast<char>(code));
    case KeyAction::kSignChange:
      return SignChange(s);
    case KeyAction::kOperation:
      return Operation(s, code);
    case KeyAction::kSquareRoot:
      return SquareRoot(s);
    case KeyAction::kStore:
      return Store(s);
    case KeyAction::kRecall:
      return Recall(s);
    case KeyAction::kToExponential:
      return ToExponential(s);
    case KeyAction::kToAlgebraic:
      return ToAlgebraic(s);
    case KeyAction::kNone:
      break;
  }
  return CalcOutcome::kIgnored;
}

}  // namespace

bool CALCEVAL(CalculatorState& s) {
  if (StateIs(s, "Esc") || StateIs(s, "Enter") || StateIs(s, "i")) return true;
  RangeCheck ok;
  const double b_re = ok(TextValue(s.CalcText(1)));
  const double b_im = ok(TextValue(s.CalcText(2)));
  const double a_re = s.AccRe, a_im = s.AccIm;
  double re = b_re, im = b_im;
  switch (static_cast<int>(s.PendingOp)) {
    case kAdd:
      re = ok(b_re + a_re);
      im = ok(b_im + a_im);
      break;
    case kSubtract:
      re = ok(a_re - b_re);
      im = ok(a_im - b_im);
      break;
    case kMultiply:
      re = ok(ok(a_re * b_re) - ok(a_im * b_im));
      im = ok(ok(a_re * b_im) + ok(a_im * b_re));
      break;
    case kDivide:
      if (b_re != 0 || b_im != 0) {
        // A tiny divisor b is taken as c = b * 2^-k, and a / b as (a / c) * 2^-k.
        const double d = ok(ok(b_re * b_re) + ok(b_im * b_im));
        const int k = TinySquaresScale(b_re, b_im, d);
        const double c_re = std::ldexp(b_re, -k), c_im = std::ldexp(b_im, -k);
        const double c_d = k == 0 ? d : c_re * c_re + c_im * c_im;
        re = ok(std::ldexp(ok(ok(ok(a_re * c_re) + ok(a_im * c_im)) / c_d), -k));
        im = ok(std::ldexp(ok(ok(ok(a_im * c_re) - ok(a_re * c_im)) / c_d), -k));
      } else {
        re = im = 0;  // no division by zero: the result is 0 + 0j
      }
      break;
    default:
      break;
  }
  if (ok.overflow()) return false;
  s.Component = 1;
  s.CurRe = re;
  s.CurIm = im;
  SetTexts(s, re, im);
  s.PointTyped = 0;
  s.AccRe = s.AccIm = 0;
  return true;
}

CalcOutcome CalcKeyAction(CalculatorState& state, const platform::KeyString& key) {
  state.CalcKey = key;
  state.KeyCode = key.empty() ? 0 : static_cast<float>(static_cast<unsigned char>(key[0]));
  const CalcOutcome outcome = Act(state, static_cast<int>(state.KeyCode));
  if (outcome != CalcOutcome::kIgnored) PrepareShownTexts(state);
  return outcome;
}

void ResetOnEntry(CalculatorState& s) {
  s.CalcMaxLen = 12;
  s.MemRow = 2;
  s.NumRow = 4;
  s.ImCol = 42;
  s.ReCol = 15;
  s.CurRe = s.CurIm = s.AccRe = s.AccIm = s.MemRe = s.MemIm = 0;
  ClearTexts(s);
  s.MemText(1).clear();
  s.MemText(2).clear();
  s.PointTyped = 0;
  s.PendingOp = 0;
  s.Component = 1;
}

void PrepareShownTexts(CalculatorState& s) {
  const double memory[] = {0, s.MemRe, s.MemIm};
  for (int part = 1; part <= 2; ++part) {
    std::string& text = s.MemText(part);
    text = NUMTEXT(memory[part]);
    RemoveLeadingBlank(text);
    if (memory[part] == 0) text.clear();
    RemoveLeadingBlank(s.CalcText(part));
  }
}

}  // namespace synthesis
