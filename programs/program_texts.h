// Every text a person sees in the two programs, one table per language: the shell's texts and
// values of each program and the texts of its screens. The Russian table holds the texts of the
// course; each language's table is proven at compile time to fit the screens.
#pragma once

#include "platform/language.h"
#include "shell/program_table.h"
#include "synthesis/synthesis_texts.h"
#include "transient/transient_texts.h"

namespace programs {

struct SignalSynthesisTexts {
  shell::ProgramTable shell;
  synthesis::SynthesisTexts screens;
};

struct TransientAnalysisTexts {
  shell::ProgramTable shell;
  transient::TransientTexts screens;
};

struct LanguageTexts {
  SignalSynthesisTexts signal_synthesis;
  TransientAnalysisTexts transient_analysis;
};

extern const LanguageTexts kRussianTexts;
extern const LanguageTexts kEnglishTexts;

const LanguageTexts& TextsIn(platform::Language language);

}  // namespace programs
