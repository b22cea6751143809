// Each program described once, and the list of both: what the fuzzers, the tests and the scripts
// that handle every program take instead of a switch of their own.
#pragma once

#include <array>
#include <string_view>

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "platform/language.h"
#include "platform/program.h"
#include "programs/signal_synthesis.h"
#include "programs/text_table.h"
#include "shell/program_table.h"

namespace programs {

struct ProgramDescriptor {
  const platform::ProgramInfo& info;  // its name ("signal_synthesis": the binary, its corpus)
  // The shell's table of the program in a language: its menu, titles, help and credit line.
  const shell::ProgramTable& (*table_in)(platform::Language language);
  // What is said of it outside its screen in a language: titles, --help, the installation's texts.
  const ConsoleTexts& (*console_in)(platform::Language language);
  // A run of the program that first hands its toolkit to a watcher (a test, the fuzzers' checker).
  void (*run_watched_in)(platform::Language language, platform::Adapter& adapter,
                         platform::Frontend& frontend, const ToolkitWatcher& watch);
  // The deepest window stack its screens need.
  int deepest_window_stack;
  // What the installation and the web page say of it beside its texts in each language
  // (ConsoleTexts): the categories of its desktop entry, the keys of its manual page's example (a
  // headless run) and what the web page's key bar types besides the PC's keys.
  std::string_view categories;
  std::string_view example_keys;
  std::string_view keypad;

  std::string_view name() const { return info.name; }
};

extern const ProgramDescriptor kSignalSynthesisProgram;
extern const ProgramDescriptor kTransientAnalysisProgram;
inline const std::array<const ProgramDescriptor*, 2> kProgramList = {&kSignalSynthesisProgram,
                                                                     &kTransientAnalysisProgram};

// The program of that name, or nullptr.
const ProgramDescriptor* find_program(std::string_view name);

}  // namespace programs
