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
#include "shell/program_table.h"

namespace programs {

struct ProgramDescriptor {
  const platform::ProgramInfo& info;  // its name ("signal_synthesis": the binary, its corpus)
  // The shell's table of the program in a language: its menu, titles, help and credit line.
  const shell::ProgramTable& (*table_in)(platform::Language language);
  // A run of the program that first hands its toolkit to a watcher (a test, the fuzzers' checker).
  void (*run_watched_in)(platform::Language language, platform::Adapter& adapter,
                         platform::Frontend& frontend, const ToolkitWatcher& watch);
  // The deepest window stack its screens need.
  int deepest_window_stack;

  std::string_view name() const { return info.name; }
};

extern const ProgramDescriptor kSignalSynthesisProgram;
extern const ProgramDescriptor kTransientAnalysisProgram;
inline const std::array<const ProgramDescriptor*, 2> kProgramList = {&kSignalSynthesisProgram,
                                                                     &kTransientAnalysisProgram};

// The program of that name, or nullptr.
const ProgramDescriptor* find_program(std::string_view name);

}  // namespace programs
