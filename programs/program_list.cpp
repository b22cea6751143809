#include "programs/program_list.h"

#include "programs/program_texts.h"
#include "programs/transient_analysis.h"

namespace programs {

namespace {

// A task window (an input window with a number window of its dialog open), the number field's
// message line, the help window over them and the about window over the help (or the other way
// round); every other window of a task closes before the next one opens. So in both programs.
constexpr int kDeepestWindowStack = 4;

const shell::ProgramTable& signal_synthesis_table(platform::Language language) {
  return TextsIn(language).signal_synthesis.shell;
}
const shell::ProgramTable& transient_analysis_table(platform::Language language) {
  return TextsIn(language).transient_analysis.shell;
}

}  // namespace

const ProgramDescriptor kSignalSynthesisProgram{kSignalSynthesisInfo, signal_synthesis_table,
                                                run_signal_synthesis_watched_in,
                                                kDeepestWindowStack};
const ProgramDescriptor kTransientAnalysisProgram{kTransientAnalysisInfo, transient_analysis_table,
                                                  run_transient_analysis_watched_in,
                                                  kDeepestWindowStack};

const ProgramDescriptor* find_program(std::string_view name) {
  for (const ProgramDescriptor* program : kProgramList)
    if (program->name() == name) return program;
  return nullptr;
}

}  // namespace programs
