// Every text a person sees in the two programs, one table per language: the shell's texts and
// values of each program and the texts of its screens. The Russian table holds the texts of the
// course; each language's table is proven at compile time to fit the screens.
#pragma once

#include "platform/language.h"
#include "shell/program_table.h"
#include "synthesis/spectrum_file.h"
#include "synthesis/synthesis_texts.h"
#include "transient/circuit_file.h"
#include "transient/transient_texts.h"

namespace programs {

// What the program shows outside its screen (UTF-8, not CP866): the title of its window, its one
// line in --help and the lines of its batch mode there.
struct ConsoleTexts {
  std::string_view window_title;
  std::string_view summary;
  std::string_view batch_help;
};

struct SignalSynthesisTexts {
  shell::ProgramTable shell;
  synthesis::SynthesisTexts screens;
  ConsoleTexts console;
  synthesis::SpectrumFileTexts spectrum_file;  // the batch run's data file
};

struct TransientAnalysisTexts {
  shell::ProgramTable shell;
  transient::TransientTexts screens;
  ConsoleTexts console;
  transient::CircuitFileTexts circuit_file;  // the batch run's data file
};

struct LanguageTexts {
  SignalSynthesisTexts signal_synthesis;
  TransientAnalysisTexts transient_analysis;
};

extern const LanguageTexts kRussianTexts;
extern const LanguageTexts kEnglishTexts;

const LanguageTexts& TextsIn(platform::Language language);

// A console text of a program in both languages.
template <typename Program>
platform::Translated BothLanguages(Program LanguageTexts::*program,
                                   std::string_view ConsoleTexts::*text) {
  return {(kRussianTexts.*program).console.*text, (kEnglishTexts.*program).console.*text};
}

}  // namespace programs
