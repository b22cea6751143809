// Runs a program headless over a sequence of keys and checks, whenever it waits for a key, what no
// key sequence may break:
//   - the window stack is empty below the main menu (the menu is the only window while it waits),
//     and never deeper than the program's screens can nest;
//   - the screen is in text or graphics mode and the cursor on it;
//   - a help or about window closes onto exactly the screen it opened over, and so does the
//     analysis window of transient_analysis (F4 on its results and its graph);
//   - under valgrind's memcheck, no cell or pixel shown holds a value the program never computed;
//   - the program ends only through its exit routine, which leaves the credit line on a black
//     screen, and no other failure escapes it;
//   - the main menu, as the program describes it, is recognised at a key wait at least once when
//     keys are typed as it waits (it is the first screen that waits): a description that no longer
//     matches the program fails the run instead of switching the menu's check off.
// When the program ends and keys are left, it is started again with the rest of them, so that one
// input visits the screens many times.
//
// Typed ahead, the keys come as from a typist faster than the program: one key arrives before
// every look the program takes at the keyboard, also while it computes or animates, so that
// function keys act between the steps of a computation and keys wait in the keyboard buffer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "platform/key.h"
#include "platform/language.h"
#include "programs/program_list.h"
#include "programs/signal_synthesis.h"
#include "shell/main_menu.h"

namespace fuzz {

struct CheckedRun {
  int runs = 0;             // starts of the program
  std::size_t waits = 0;    // key waits checked
  int deepest = 0;          // the deepest window stack seen at a wait
  int handler_windows = 0;  // help and about windows seen to close onto the screen they opened over
  std::string failure;      // what broke and when, or empty
};

enum class Typing { kWhenWaited, kTypedAhead };

CheckedRun run_checked(const programs::ProgramDescriptor& program,
                       const std::vector<platform::KeyString>& keys,
                       Typing typing = Typing::kWhenWaited,
                       platform::Language language = platform::Language::kRussian);

// Any program built like ours: its run with a watcher for its toolkit, the credit line its exit
// routine writes, its main menu and the deepest window stack its screens need.
struct ProgramUnderTest {
  std::function<void(platform::Adapter&, platform::Frontend&, const programs::ToolkitWatcher&)> run;
  std::string_view credit_line;
  shell::MainMenuPlace main_menu;
  int deepest_window_stack = 0;
};
CheckedRun run_checked(const ProgramUnderTest& program,
                       const std::vector<platform::KeyString>& keys,
                       Typing typing = Typing::kWhenWaited);

}  // namespace fuzz
