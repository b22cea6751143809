// The shell of one program on a toolkit rig with a key script: a small test screen for the
// shell's procedures and for the input screens built on them.
//
//   test_support::ShellRig rig(programs::kSignalSynthesisTable, "\"12\" Enter");
//   float value = 0;
//   auto outcome = rig.run([&] { rig.shell.NUMFIELD(5, 19, value, 1); });
#pragma once

#include <functional>
#include <string_view>

#include "platform/frontend.h"
#include "platform/headless/key_script.h"
#include "shell/program_table.h"
#include "shell/shell.h"
#include "tests/support/toolkit_rig.h"

namespace test_support {

// The shell's Russian table of the program of that name (programs/program_list.h).
const shell::ProgramTable& table_of(std::string_view program);

// How a piece of a program run ended.
enum class Outcome {
  kReturned,       // the procedure returned
  kKeysExhausted,  // it was still waiting for a key when the script ran out
  kEnded,          // the exit routine ended the program
};

struct ShellRig : ToolkitRig {
  ShellRig(const shell::ProgramTable& table, std::string_view script)
      : ToolkitRig(platform::parse_key_script(script)), shell(tk, table) {}

  Outcome run(const std::function<void()>& body) {
    try {
      body();
    } catch (const platform::KeysExhausted&) {
      return Outcome::kKeysExhausted;
    } catch (const platform::ProgramEnded&) {
      return Outcome::kEnded;
    }
    return Outcome::kReturned;
  }

  shell::Shell shell;
};

}  // namespace test_support
