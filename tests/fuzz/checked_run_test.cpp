// The checked run against small programs built like ours, each breaking one of the invariants (and
// one breaking none): the checker names what broke.
#include "fuzz/checked_run.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/headless/key_script.h"
#include "toolkit/toolkit.h"

namespace fuzz {
namespace {

// exit_routine writes this text and program_of hands the same text to the checker, so the two
// cannot drift apart.
constexpr std::string_view kCredit = "credit line";
// main_menu draws its menu with these same values. Only the title can be overridden there, so a
// case can depart from the description in that one respect.
constexpr shell::MainMenuPlace kMainMenu{.title = "menu", .row = 10, .col = 20, .width = 42};

using Body = std::function<void(toolkit::Toolkit&)>;

// Wraps a case's body as a whole program for run_checked. The body is captured by value because
// the returned program is called after this function's parameter is gone.
ProgramUnderTest program_of(Body body) {
  return {[body](platform::Adapter& adapter, platform::Frontend& frontend,
                 const programs::ToolkitWatcher& watch) {
            // Built inside the call, so a program started twice gets a fresh toolkit each time,
            // with no windows or key bindings left from the run before.
            toolkit::Toolkit tk(adapter, frontend);
            // The watcher must have the toolkit before the body runs, as the body may end the
            // program or throw and never come back here.
            watch(tk);
            body(tk);
          },
          kCredit, kMainMenu, 4};
}

// ReadKey gives an empty string while no key is there, so this loops until one comes. This is what
// makes a body wait, unlike the single look in computes_then_looks.
platform::KeyString next_key(toolkit::Toolkit& tk) {
  for (;;)
    if (platform::KeyString key = tk.console.ReadKey(); !key.empty()) return key;
}

// MENUSELECT takes no arguments: it works from the globals, so they are all set first. The single
// item sits at index 1, which is also the default, so Enter alone is enough to leave the menu.
void main_menu(toolkit::Toolkit& tk, std::string_view title = kMainMenu.title) {
  toolkit::MenuGlobals& menu = tk.menu.globals;
  menu.MenuItem[1] = "item";
  menu.MenuCount = 1;
  menu.MenuTitle = title;
  menu.MenuRow = kMainMenu.row;
  menu.MenuCol = kMainMenu.col;
  menu.MenuWidth = kMainMenu.width;
  menu.MenuAttr = toolkit::COLORATTR(15, 5);
  menu.MenuHiAttr = toolkit::COLORATTR(0, 7);
  menu.MenuFrame = 2;
  menu.MenuShadow = 2;
  menu.MenuDefault = 1;
  tk.menu.MENUSELECT();
}

// Being noreturn, this relies on EndProgram never coming back. The bodies that call it last
// therefore never reach their own return, which the checker would report as a program that did not
// end.
[[noreturn]] void exit_routine(toolkit::Toolkit& tk) {
  tk.console.SetScreenMode(0);
  tk.console.SetColors(15, 0);
  tk.console.ClearScreen();
  tk.console.NewLine();
  tk.console.WriteText(kCredit);
  tk.console.NewLine();
  tk.console.SetColors(7, 0);
  tk.console.EndProgram();
}

// Opens a window and leaves it open. A body that should keep the window count balanced has to call
// REMOVEWINDOW itself.
void small_window(toolkit::Toolkit& tk) {
  tk.windows.MAKEWINDOW(2, 2, 3, 10, toolkit::COLORATTR(0, 7), 1, 0, 0);
}

// Ends through the exit routine if a key arrived while it computed, else returns.
void computes_then_looks(toolkit::Toolkit& tk) {
  // The steps let a typed-ahead key arrive. With kWhenWaited the key is held back, as nothing here
  // waits, so the single ReadKey finds nothing and the body returns without ending.
  for (int step = 0; step < 10; ++step) tk.console.Step();
  if (tk.console.ReadKey() == " ") exit_routine(tk);
}

struct FaultCase {
  const char* name;
  Body body;
  const char* keys;
  const char* failure;  // the start of what the checker says, "" for none
  int runs = 1;         // starts of the program
  Typing typing = Typing::kWhenWaited;
};

class CheckedRunOf : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckedRunOf, NamesTheBrokenInvariant) {
  const FaultCase& c = GetParam();
  // The script is parsed afresh for each case, and the typing mode decides whether its keys come
  // at waits or ahead of them.
  const CheckedRun run =
      run_checked(program_of(c.body), platform::parse_key_script(c.keys), c.typing);
  // Every string starts with the empty one, so starts_with would accept any failure for a case
  // that expects none. Such a case needs the exact comparison.
  if (std::string(c.failure).empty())
    EXPECT_EQ(run.failure, "");
  else
    EXPECT_TRUE(run.failure.starts_with(c.failure)) << run.failure;
  EXPECT_EQ(run.runs, c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, CheckedRunOf,
    ::testing::Values(
        FaultCase{"SoundProgramRunTwice",
                  [](toolkit::Toolkit& tk) {
                    // One run uses two keys, Space here and Enter in the menu, so the script's
                    // four keys make the expected two starts.
                    next_key(tk);
                    main_menu(tk);
                    exit_routine(tk);
                  },
                  "Space Enter Space Enter", "", 2},
        // Typed ahead, a key reaches a program that only computes and then looks once.
        FaultCase{"KeyTypedAheadDuringAComputation", computes_then_looks, "Space", "", 1,
                  Typing::kTypedAhead},
        FaultCase{"NoKeyWithoutAWait", computes_then_looks, "Space",
                  "the program returned without ending"},
        // A main menu that is not the one described (its title changed, say) would switch the
        // menu's check off without this.
        FaultCase{"MainMenuNotAsDescribed",
                  [](toolkit::Toolkit& tk) {
                    main_menu(tk, "another title");
                    // The program still ends properly, so the unrecognised menu is the only thing
                    // left to report.
                    exit_routine(tk);
                  },
                  "Enter", "the main menu was never recognised in 1 key waits"},
        FaultCase{"WindowLeftBelowTheMainMenu",
                  [](toolkit::Toolkit& tk) {
                    small_window(tk);
                    main_menu(tk);
                  },
                  "Enter", "the main menu waits over 1 windows left open"},
        FaultCase{"WindowStackTooDeep",
                  [](toolkit::Toolkit& tk) {
                    // None of the five is removed, so all of them are open when next_key waits.
                    for (int i = 0; i < 5; ++i) small_window(tk);
                    next_key(tk);
                  },
                  "Space", "WinCount is 5"},
        FaultCase{"EndWithoutTheExitRoutine",
                  [](toolkit::Toolkit& tk) {
                    // The key is read first, then the program ends directly, without the cleared
                    // screen and credit line that exit_routine leaves.
                    next_key(tk);
                    tk.console.EndProgram();
                  },
                  "Space", "the program ended without the exit routine's screen"},
        FaultCase{"ReturnWithoutEnding", [](toolkit::Toolkit& tk) { next_key(tk); }, "Space",
                  "the program returned without ending"},
        FaultCase{"FailureEscaping",
                  [](toolkit::Toolkit& tk) {
                    next_key(tk);
                    throw std::runtime_error("no memory left");
                  },
                  "Space", "the program failed: no memory left"},
        FaultCase{"HelpThatChangesTheScreenBelow",
                  [](toolkit::Toolkit& tk) {
                    // The handler closes its own window, so the window count is right again. The
                    // text written after REMOVEWINDOW is what stays behind on the screen. The key
                    // is off while the handler runs, so F1 cannot start it again from inside.
                    tk.console.BindKey(1, [&tk] {
                      tk.console.KeyOff(1);
                      small_window(tk);
                      next_key(tk);
                      tk.windows.REMOVEWINDOW();
                      tk.console.Locate(20, 1);
                      tk.console.WriteText("stain");
                      tk.console.KeyOn(1);
                    });
                    tk.console.KeyOn(1);
                    // F1 opens the help, the first Space closes it and the second is for this
                    // loop. The loop has no exit of its own, so the run ends from inside next_key.
                    for (;;) next_key(tk);
                  },
                  "F1 Space Space", "a help, analysis or about window left the screen changed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuzz
