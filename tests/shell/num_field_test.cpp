// NUMFIELD on a test screen of its own: one window with the cell at window row 5, column 19
// (screen row 8, column 26), under a status bar on row 25.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "platform/cp866.h"
#include "tests/support/shell_rig.h"

namespace {

using namespace platform::literals;
using test_support::Outcome;
using test_support::ShellRig;
using test_support::table_of;

constexpr int kCellRow = 8, kCellCol = 26;

struct Field {
  Field(std::string_view program, std::string_view script) : rig(table_of(program), script) {
    rig.shell.SHOWMODE(1);
    rig.tk.windows.MAKEWINDOW(3, 7, 20, 66, toolkit::COLORATTR(0, 7), 2, 2, 0);
  }
  Outcome type(int non_negative) {
    return rig.run([&] { rig.shell.NUMFIELD(5, 19, value, non_negative); });
  }
  std::string cell(int length) const { return rig.text_at(kCellRow, kCellCol, length); }

  ShellRig rig;
  float value = -1;
};

const std::string kLimit400 = "Модуль вводимого значения не больше 400 !        <Esc>";
const std::string kLimit999999 = "Модуль вводимого значения не больше 999999 !     <Esc>";
const std::string kSign = "Вводимое значение должно быть ПОЛОЖИТЕЛЬНО !             <Esc>";

// What Enter does with an entry: the value accepted, or the message that rejects it.
TEST(NumField, ReadsChecksAndRejectsTheEntry) {
  struct Case {
    std::string_view program;
    std::string_view script;  // typed before the last Enter
    int non_negative;
    float value;               // when accepted
    std::string_view message;  // when rejected: the message at its column of row 25
  };
  const Case cases[] = {
      {"signal_synthesis", "", 1, 0, ""},
      {"signal_synthesis", "\"-\"", 1, 0, ""},
      {"signal_synthesis", "\".\"", 0, 0, ""},
      {"signal_synthesis", "\"-.\"", 1, 0, ""},
      {"signal_synthesis", "\"-0\"", 1, 0, ""},
      {"signal_synthesis", "\"5.\"", 0, 5, ""},
      {"signal_synthesis", "\".25\"", 0, 0.25f, ""},
      {"signal_synthesis", "\"-.5\"", 0, -0.5f, ""},
      {"signal_synthesis", "\"400\"", 1, 400, ""},
      {"signal_synthesis", "\"-400\"", 0, -400, ""},
      {"signal_synthesis", "\"400.1\"", 0, 0, kLimit400},
      {"signal_synthesis", "\"-401\"", 0, 0, kLimit400},
      {"signal_synthesis", "\"-401\"", 1, 0, kLimit400},  // the limit is checked first
      {"signal_synthesis", "\"-5\"", 1, 0, kSign},
      {"signal_synthesis", "\"-5\"", 0, -5, ""},
      {"signal_synthesis", "\"1..5\"", 0, 1.5f, ""},        // a second point is ignored
      {"signal_synthesis", "\"1-2.-5\"", 0, 12.5f, ""},     // so is a minus after the start
      {"signal_synthesis", "\"1.23456\"", 0, 1.2345f, ""},  // the seventh character too
      {"signal_synthesis", "\"1\" Esc \"a\" Left x#59 #233 \"2\"", 0, 12, ""},
      {"signal_synthesis", "\"1.\" Backspace \".7\"", 0, 1.7f, ""},
      {"signal_synthesis", "\"123456\" Backspace \"7\"", 0, 0, kLimit400},
      {"signal_synthesis", "Backspace \"3\"", 0, 3, ""},
      {"transient_analysis", "\"999999\"", 0, 999999, ""},
      {"transient_analysis", "\"-999999\"", 0, -999999, ""},
      {"transient_analysis", "\"1000000\"", 0, 0, kLimit999999},
      {"transient_analysis", "\"-1000000\"", 1, 0, kLimit999999},
      {"transient_analysis", "\"-0.5\"", 1, 0, kSign},
      {"transient_analysis", "\"0.0000000001\"", 1, 1e-10f, ""},
      {"transient_analysis", "\"0.00000000015\"", 1, 1e-10f, ""},  // 13th character ignored
      {"transient_analysis", "\"12345.678901\"", 0, 12345.678901f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + std::string(c.script));
    Field field(c.program, std::string(c.script) + " Enter");
    const Outcome outcome = field.type(c.non_negative);
    if (c.message.empty()) {
      ASSERT_EQ(outcome, Outcome::kReturned);
      EXPECT_FLOAT_EQ(field.value, c.value);
      if (c.value == 0) {
        EXPECT_FALSE(std::signbit(field.value));  // "-0" is plain 0
      }
    } else {
      ASSERT_EQ(outcome, Outcome::kKeysExhausted);  // waiting on the message
      const int col = c.message == kSign ? 16 : 21;
      EXPECT_EQ(field.rig.text_at(25, col,
                                  static_cast<int>(platform::cp866_from_utf8(c.message)->size())),
                c.message);
      EXPECT_EQ(field.rig.text_at(25, 1, col - 1), std::string(col - 1, ' '));
      for (int x = 1; x <= 80; ++x) ASSERT_EQ(field.rig.attr_at(25, x), 0x4E) << x;
    }
  }
}

// The cell as the student sees it while typing, after Enter and after a rejection. The seven
// cells from the first position hold "z" before the field starts, to show what it overwrites.
TEST(NumField, DrawsTheEntryAndTheMark) {
  struct Case {
    std::string_view program;
    std::string_view script;
    Outcome outcome;
    std::string_view cells;
  };
  const Case cases[] = {
      {"signal_synthesis", "", Outcome::kKeysExhausted, "▄zzzzzz"},
      {"signal_synthesis", "\"12\"", Outcome::kKeysExhausted, "12▄zzzz"},
      {"signal_synthesis", "\"123\" Backspace", Outcome::kKeysExhausted, "12▄ zzz"},
      {"signal_synthesis", "\"12\" Enter", Outcome::kReturned, "12 zzzz"},
      {"signal_synthesis", "Enter", Outcome::kReturned, " zzzzzz"},
      {"signal_synthesis", "\"500\" Enter \"x\"", Outcome::kKeysExhausted, "▄     z"},
      {"transient_analysis", "\"1\"", Outcome::kKeysExhausted, "1▄  zzz"},
      {"transient_analysis", "\"1\" Backspace", Outcome::kKeysExhausted, "▄   zzz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + std::string(c.script));
    Field field(c.program, c.script);
    field.rig.tk.windows.WPRINT(5, 19, "zzzzzzz");
    EXPECT_EQ(field.type(0), c.outcome);
    EXPECT_EQ(field.cell(7), c.cells);
    EXPECT_EQ(field.rig.attr_at(kCellRow, kCellCol), 0x70);
  }
}

// After a rejection: the message line over the status bar until a key, which is not typed; the
// cell shows the mark over the whole entry length; the next entry is read as in a fresh call.
TEST(NumField, RecoversInTheSameCellAfterARejection) {
  Field waiting("signal_synthesis", "\"-3.5\" Enter \"7\"");
  ASSERT_EQ(waiting.type(1), Outcome::kKeysExhausted);
  EXPECT_EQ(waiting.cell(7), "▄      ");
  EXPECT_EQ(waiting.value, 0);
  EXPECT_EQ(waiting.rig.text_at(25, 1, 80),
            "                   ВВОД  АМПЛИТУД  И  НАЧАЛЬНЫХ  ФАЗ  ГАРМОНИК                  ");
  EXPECT_EQ(waiting.rig.attr_at(25, 40), 0x60);
  EXPECT_EQ(waiting.rig.tk.windows.WinCount(), 1);

  Field retyped("signal_synthesis", "\"-3.5\" Enter \"7\" \"2.5\" Enter");
  ASSERT_EQ(retyped.type(1), Outcome::kReturned);
  EXPECT_FLOAT_EQ(retyped.value, 2.5f);
  EXPECT_EQ(retyped.cell(7), "2.5    ");
}

}  // namespace
