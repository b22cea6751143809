#include "synthesis/calculator_actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/key.h"
#include "synthesis/numtext.h"

namespace synthesis {
namespace {

using namespace platform::literals;

// Keys are written as their characters: "\r" Enter, "\x1b" Esc, "\b" Backspace.
constexpr char kEnter[] = "\r";

// A calculator as just entered, and each key of `keys` pressed in turn; the outcome of the last.
CalcOutcome Press(CalculatorState& state, const std::string& keys) {
  CalcOutcome outcome = CalcOutcome::kIgnored;
  for (char ch : keys)
    outcome = CalcKeyAction(state, platform::ordinary_key(static_cast<std::uint8_t>(ch)));
  return outcome;
}

CalculatorState Entered() {
  CalculatorState state;
  ResetOnEntry(state);
  PrepareShownTexts(state);
  return state;
}

struct SequenceCase {
  const char* keys;
  const char* re;  // the texts of the number line afterwards
  const char* im;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << '"' << c.keys << '"';
}

class CalculatorSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(CalculatorSequence, ShowsTheNumber) {
  CalculatorState state = Entered();
  Press(state, GetParam().keys);
  EXPECT_EQ(state.CalcText(1), GetParam().re);
  EXPECT_EQ(state.CalcText(2), GetParam().im);
}

const SequenceCase kArithmeticCases[] = {
    {"3i4*1i~2\r", "11", "-2"},
    {"3i4/1i2\r", "2.2", "-.4"},
    {"3i4+1i~2\r", "4", "2"},
    {"3i4-1i~2\r", "2", "6"},
    {"1/0\r", "0", "0"},
    {"1/3\r", ".3333333333333333", "0"},
    {"2+3*4\r", "20", "0"},  // strictly left to right
    {"2+3*4-5/3\r", "5", "0"},
    {"5+\r", "10", "0"},  // the first operand with itself
    {"5*\r", "25", "0"},
    {"5/\r", "1", "0"},
    {"5-\r", "0", "0"},
    {"3i+4\r", "4", "0"},      // an operation right after "i" stores nothing
    {"2+*3\r", "5", "0"},      // a second operation key only changes the sign shown
    {"2+3\r*4\r", "20", "0"},  // a result becomes the first operand
    // The pending operation outlives its evaluation, with a first operand of 0 + 0j.
    {"2+3\r4\r", "4", "0"},
    {"5-3\r4\r", "-4", "0"},
    {"5*3\r4\r", "0", "0"},
    {"\r", "0", "0"},
    // After a result the first operand is the number shown, also where its text was edited or
    // typed and closed right after "i".
    {"12*3\r\b+1\r", "4", "0"},
    {"3i\r+4\r", "7", "0"},
    // A divisor whose squares fall below the double range: 10^-176 (10^-11 squared four times).
    {"1/100000000000\r*\r*\r*\r*\rm\x1b"
     "1/r\r",
     "1.000000000000001E+176", "0"},
    {"1/100000000000\r*\r*\r*\r*\rm\x1b"
     "0/r\r",
     "0", "0"},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, CalculatorSequence, ::testing::ValuesIn(kArithmeticCases));

const SequenceCase kFormsCases[] = {
    {"3i4e", "5", "53.13010326045784"},  // pi = 3.1415926
    {"i2e", "2", "90"},
    {"i~2e", "2", "-90"},
    {"~4e", "4", "180"},
    {"e", "0", "0"},
    {"1i90a", "2.679489658502863E-008", ".9999999999999997"},
    {"3i4ea", "3", "4"},
    {"3i4e+1\r", "6", "53.13010326045784"},  // modulus and phase read as parts
    {"4q", "2", "0"},
    {"~4q", "5.358979317005727E-008", "1.999999999999999"},
    {"q", "0", "0"},
    {"i2q", "1.000000013397448", ".9999999866025517"},
    {"9+16q\r", "13", "0"},
    {"4q5", "25", "0"},  // the root's text extends like a typed one
    // 10^-176, whose square is below the double range, keeps its modulus.
    {"1/100000000000\r*\r*\r*\r*\re", "9.999999999999993E-177", "0"},
    {"1/100000000000\r*\r*\r*\r*\rq", "9.999999999999997E-089", "0"},
};
INSTANTIATE_TEST_SUITE_P(Forms, CalculatorSequence, ::testing::ValuesIn(kFormsCases));

const SequenceCase kTypingCases[] = {
    {"12.5", "12.5", ""},
    {"12.5i3", "12.5", "3"},
    {"1..2", "1.2", ""},    // a second point is ignored
    {"1.\b.5", "1.5", ""},  // erasing the point allows a new one
    {"0.50", "0.50", ""},   // typed texts stand as typed
    {"1234567890123", "123456789012", ""},
    {"12~", "-12", ""},
    {"12~~", "12", ""},
    {"5i3+~", "-", "3"},     // after an operation: a lone "-", the other part kept
    {"12*3\r7", "7", ""},    // a digit after a result begins a new number
    {"12*3\r\b", "3", "0"},  // Backspace shortens the result's text
    {"\b", "", ""},
    {"12*3\ri", "", ""},
    {"3i4\x1b", "", ""},
    // The length limit stops only a text of exactly 12 characters, before a new number begins.
    {"123456789012\r5", "123456789012", "0"},
    {"123456789012~3", "-1234567890123", ""},
};
INSTANTIATE_TEST_SUITE_P(Typing, CalculatorSequence, ::testing::ValuesIn(kTypingCases));

TEST(Calculator, MemoryStoresRecallsAndSurvivesEsc) {
  CalculatorState state = Entered();
  Press(state, "3i4m");
  EXPECT_EQ(state.MemText(1), "3");
  EXPECT_EQ(state.MemText(2), "4");
  Press(state, "\x1b");
  EXPECT_EQ(state.CalcText(1), "");
  Press(state, "r");
  EXPECT_EQ(state.CalcText(1), "3");
  EXPECT_EQ(state.CalcText(2), "4");
  EXPECT_EQ(state.CalcState, "In");
  Press(state, "*\r");
  EXPECT_EQ(state.CalcText(1), "-7");
  EXPECT_EQ(state.CalcText(2), "24");

  Press(state,
        "\x1b"
        "5m");  // a zero part of the memory shows as an empty field
  EXPECT_EQ(state.MemText(1), "5");
  EXPECT_EQ(state.MemText(2), "");
  Press(state,
        "\x1b"
        "m");
  EXPECT_EQ(state.MemText(1), "");

  ResetOnEntry(state);  // coming back clears the memory
  PrepareShownTexts(state);
  EXPECT_EQ(state.MemRe, 0);
  EXPECT_EQ(state.MemText(1), "");
}

TEST(Calculator, StateCarriesOverIntoTheNextVisit) {
  CalculatorState state = Entered();
  Press(state, "2+");
  ResetOnEntry(state);
  EXPECT_EQ(state.CalcState, "Op2");
  EXPECT_EQ(state.KeyCode, '+');
  EXPECT_EQ(state.CalcKey, "+");
  EXPECT_EQ(state.PendingOp, 0);
  EXPECT_EQ(state.CalcText(1), "");
}

TEST(Calculator, FirstOperandKeepsFullPrecision) {
  CalculatorState state = Entered();
  Press(state, "1/3\r");
  EXPECT_EQ(state.CurRe, 1.0 / 3);
  Press(state, "*3\r");  // 1/3 in full, not its 16-digit text, times 3
  EXPECT_EQ(state.CalcText(1), "1");
}

// Each control letter in both layouts and both cases does what the Latin small letter does.
TEST(Calculator, RussianLayoutAndCapitalsActLikeTheLatinLetters) {
  struct Letter {
    char latin;
    std::string_view capital, small, cyrillic_capital, cyrillic_small;
    const char *before, *after;  // keys around the letter
  };
  const Letter letters[] = {
      {'i', "I", "i", "Ш"_cp, "ш"_cp, "3", "4"},
      {'q', "Q", "q", "Й"_cp, "й"_cp, "~4", ""},
      {'e', "E", "e", "У"_cp, "у"_cp, "3i4", ""},
      {'a', "A", "a", "Ф"_cp, "ф"_cp, "1i90", ""},
      {'m', "M", "m", "Ь"_cp, "ь"_cp, "3i4", "\x1b"},
      {'r', "R", "r", "К"_cp, "к"_cp, "3i4m\x1b", "+1\r"},
  };
  for (const Letter& letter : letters) {
    CalculatorState latin = Entered();
    Press(latin, std::string(letter.before) + letter.latin + letter.after);
    for (std::string_view key :
         {letter.capital, letter.small, letter.cyrillic_capital, letter.cyrillic_small}) {
      CalculatorState other = Entered();
      Press(other, letter.before);
      EXPECT_EQ(CalcKeyAction(other, std::string(key)), CalcOutcome::kShow) << letter.latin;
      Press(other, letter.after);
      EXPECT_EQ(other.CalcText(1), latin.CalcText(1)) << letter.latin;
      EXPECT_EQ(other.CalcText(2), latin.CalcText(2)) << letter.latin;
      EXPECT_EQ(other.MemText(1), latin.MemText(1)) << letter.latin;
      EXPECT_EQ(other.CalcState, latin.CalcState) << letter.latin;
      EXPECT_EQ(other.Component, latin.Component) << letter.latin;
    }
  }
}

TEST(Calculator, SignKeysAndKeysOutsideTheTable) {
  for (char sign : {'`', '~', '(', ')'}) {
    CalculatorState state = Entered();
    Press(state, std::string("12") + sign);
    EXPECT_EQ(state.CalcText(1), "-12") << sign;
  }
  const std::vector<platform::KeyString> ignored = {
      platform::extended_key(platform::scan::kUp),
      platform::extended_key(platform::scan::kLeft),
      platform::function_key(2),
      platform::ordinary_key('z'),
      platform::ordinary_key(' '),
      platform::ordinary_key('\t'),
      std::string("М"_cp) /* Cyrillic capital, not M */,
      std::string("ж"_cp)};
  for (const platform::KeyString& key : ignored) {
    CalculatorState state = Entered();
    Press(state, "3i4");
    const CalculatorState before = state;
    EXPECT_EQ(CalcKeyAction(state, key), CalcOutcome::kIgnored);
    EXPECT_EQ(state.CalcText(1), before.CalcText(1));
    EXPECT_EQ(state.CalcText(2), before.CalcText(2));
    EXPECT_EQ(state.CalcState, before.CalcState);
    EXPECT_EQ(state.CalcKey, key);
  }
  CalculatorState state = Entered();
  EXPECT_EQ(Press(state, "1234567890120"), CalcOutcome::kIgnored);               // a 13th character
  EXPECT_EQ(Press(state, "\b\b\b\b\b\b\b\b\b\b\b\b\b"), CalcOutcome::kIgnored);  // nothing to erase
}

// A value beyond the double range, reached in a result, an intermediate step or by reading a
// text, leaves the calculator as after Esc with the memory kept.
TEST(Calculator, OverflowResetsAndKeepsTheMemory) {
  const std::string to_1e176 = "100000000000*\r*\r*\r*\r";  // 10^11, squared four times
  const std::string long_number = "123456789012~" + std::string(300, '9');
  const std::string cases[] = {
      to_1e176 + "*\r",    // the result
      to_1e176 + "m/r\r",  // the divisor's squares, although 1e176 / 1e176 is 1
      to_1e176 + "q",      // the square of the modulus
      to_1e176 + "e",
      long_number + "\r",  // a text read as a number beyond the range
      long_number + "+",        long_number + "e", long_number + "a", long_number + "q",
      long_number + "i\r+",      // the number shown after Enter taken as a first operand
      "7m" + long_number + "m",  // a store that overflows keeps the previous memory
  };
  for (const std::string& keys : cases) {
    const std::string label = keys.substr(0, 40);
    CalculatorState state = Entered();
    Press(state, "7i2m\x1b" + keys.substr(0, keys.size() - 1));
    const double mem_re = state.MemRe, mem_im = state.MemIm;
    EXPECT_EQ(Press(state, keys.substr(keys.size() - 1)), CalcOutcome::kOverflow) << label;
    EXPECT_EQ(state.CalcState, "Esc") << label;
    EXPECT_EQ(state.CalcText(1), "") << label;
    EXPECT_EQ(state.CalcText(2), "") << label;
    EXPECT_EQ(state.Component, 1) << label;
    EXPECT_EQ(state.PendingOp, 0) << label;
    EXPECT_EQ(state.CurRe, 0) << label;
    EXPECT_EQ(state.AccRe, 0) << label;
    EXPECT_EQ(state.PointTyped, 0) << label;
    EXPECT_EQ(state.MemRe, mem_re) << label;
    EXPECT_EQ(state.MemIm, mem_im) << label;
    Press(state, "2+3\r");  // the calculator goes on
    EXPECT_EQ(state.CalcText(1), "5") << label;
  }
}

}  // namespace
}  // namespace synthesis
