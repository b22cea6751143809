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
const ConsoleTexts& signal_synthesis_console(platform::Language language) {
  return TextsIn(language).signal_synthesis.console;
}
const ConsoleTexts& transient_analysis_console(platform::Language language) {
  return TextsIn(language).transient_analysis.console;
}

}  // namespace

// The desktop's menus show both among the programs of education and of electrical engineering.
constexpr std::string_view kCategories = "Education;Electricity;Engineering;";

const ProgramDescriptor kSignalSynthesisProgram{
    .info = kSignalSynthesisInfo,
    .table_in = signal_synthesis_table,
    .console_in = signal_synthesis_console,
    .run_watched_in = run_signal_synthesis_watched_in,
    .deepest_window_stack = kDeepestWindowStack,
    .categories = kCategories,
    .example_keys = "Enter \"1.5\" Enter",
    .keypad = "1234567890.-+*/~iMRQEA",  // the digits and the calculator's keys
};
const ProgramDescriptor kTransientAnalysisProgram{
    .info = kTransientAnalysisInfo,
    .table_in = transient_analysis_table,
    .console_in = transient_analysis_console,
    .run_watched_in = run_transient_analysis_watched_in,
    .deepest_window_stack = kDeepestWindowStack,
    .categories = kCategories,
    .example_keys = "F1",
    .keypad = "1234567890.-",
};

const ProgramDescriptor* find_program(std::string_view name) {
  for (const ProgramDescriptor* program : kProgramList)
    if (program->name() == name) return program;
  return nullptr;
}

}  // namespace programs
