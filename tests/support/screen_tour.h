// A tour of every screen of both programs: the key scripts from the start that reach each one,
// shared by the tests that look at every screen in both languages.
#pragma once

#include <span>
#include <string>

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "platform/language.h"

namespace test_support {

// kTransientCutShort: transient_analysis after a run that the range of the numbers cut short,
// which no typed circuit reaches, so it runs only in this process (run_tour_program).
enum class TourProgram { kSynthesis, kTransient, kTransientCutShort };

struct TourScreen {
  TourProgram program;
  const char* what;
  std::string keys;
  bool ended = false;  // the keys end the program through its exit routine
};

std::span<const TourScreen> screen_tour();

// "signal_synthesis" or "transient_analysis".
const char* tour_program_name(TourProgram program);

// The program's body in `language`, as its main starts it (the cut-short run from its state).
void run_tour_program(TourProgram program, platform::Language language, platform::Adapter& adapter,
                      platform::Frontend& frontend);

}  // namespace test_support
