// Every text a person sees in the two programs, in each language, at its place: a language's
// table (programs/text_table.h) assembled with the layout (programs/program_layout.h) into what the
// shell and the screens take. The Russian table holds the texts of the course; each language's
// table is proven at compile time to fit the screens.
#pragma once

#include "platform/language.h"
#include "programs/text_table.h"
#include "shell/program_table.h"
#include "synthesis/samples_file.h"
#include "synthesis/spectrum_file.h"
#include "synthesis/synthesis_texts.h"
#include "transient/circuit_file.h"
#include "transient/netlist.h"
#include "transient/transient_texts.h"

namespace programs {

struct SignalSynthesisTexts {
  shell::ProgramTable shell;
  synthesis::SynthesisTexts screens;
  ConsoleTexts console;
  synthesis::SpectrumFileTexts spectrum_file;  // the batch run's data file
  synthesis::SamplesFileTexts samples_file;    // the samples the batch run analyses
};

struct TransientAnalysisTexts {
  shell::ProgramTable shell;
  transient::TransientTexts screens;
  ConsoleTexts console;
  transient::CircuitFileTexts circuit_file;  // the batch run's data file
  transient::NetlistTexts netlist_file;      // a SPICE netlist of the circuit
};

struct LanguageTexts {
  SignalSynthesisTexts signal_synthesis;
  TransientAnalysisTexts transient_analysis;
  CourseTexts course;
};

// The table of each language (programs/russian_texts.cpp, programs/english_texts.cpp ...).
extern const LanguageTexts kRussianTexts;
extern const LanguageTexts kEnglishTexts;

// The table of a language of platform::kLanguages.
const LanguageTexts& TextsIn(platform::Language language);

// A console text of a program, in every language: &ConsoleTextIn<&LanguageTexts::signal_synthesis,
// &ConsoleTexts::summary> as a platform::Translated.
template <auto kProgram, std::string_view ConsoleTexts::*kText>
std::string_view ConsoleTextIn(platform::Language language) {
  return (TextsIn(language).*kProgram).console.*kText;
}
template <auto kProgram, std::string_view ConsoleTexts::*kText>
constexpr platform::Translated kConsoleText{&ConsoleTextIn<kProgram, kText>};

}  // namespace programs
