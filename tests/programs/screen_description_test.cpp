// What each screen means in words, as the programs describe it to the front ends (the web page's
// screen reader text): the screen's own status line, the window on top and its title, the menu item
// highlighted, the field typed into with its label and value, a message box's text, the graph in
// words; in both languages, after the keys a student types.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/language.h"
#include "platform/screen_description.h"
#include "programs/signal_synthesis.h"
#include "programs/transient_analysis.h"
#include "tests/support/headless_run.h"

namespace platform {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// ScreenDescription; outside it a failed comparison would fall back to the generic printing. Empty
// members are printed too, which shows a text that turned up in the wrong member.
void PrintTo(const ScreenDescription& d, std::ostream* out) {
  *out << "{screen \"" << d.screen << "\", window \"" << d.window << "\", menu item \""
       << d.menu_item << "\", field \"" << d.field << "\" = \"" << d.field_value << "\", message \""
       << d.message << "\", graph \"" << d.graph << "\"}";
}

}  // namespace platform

namespace {

using platform::Language;
using platform::ScreenDescription;

// One run and the whole description it must end with. A member that a case does not name keeps its
// default and is still compared, so leaving out .window, for example, also demands that no window
// be described.
struct Case {
  const char* program;
  Language language;
  // Keys in the key script's notation, pressed from the program's start; an empty script describes
  // the first screen. The pointer owns nothing, so a script built at run time must outlive the
  // case.
  const char* script;
  ScreenDescription expected;
};

// Each call starts the program anew in this process, so no case depends on what another one typed.
// Only the description left after the last key is returned.
ScreenDescription DescriptionAfter(const Case& c) {
  // Copied into a std::string so that the comparison below is of characters, not of pointers.
  const std::string program = c.program;
  return test_support::run_headless(
             [&](platform::Adapter& adapter, platform::Frontend& frontend) {
               // Every other name runs transient_analysis, so a new program needs a branch of its
               // own here.
               if (program == "signal_synthesis")
                 programs::run_signal_synthesis_in(c.language, adapter, frontend);
               else
                 programs::run_transient_analysis_in(c.language, adapter, frontend);
             },
             c.script)
      .description;
}

// A spectrum with one harmonic typed (the other 19 fields left empty) and accepted: the main
// menu is shown again.
std::string SpectrumTyped() {
  // The first Enter opens the input form from the menu; then 1 goes into the amplitude of harmonic
  // 1 and 30 into its phase, each confirmed with Enter.
  std::string keys = "Enter \"1\" Enter \"30\" Enter";
  // Fields 3 to 21 take one Enter each, 19 in all. A form with another number of fields needs
  // another bound, or the keys that follow would land in the wrong place.
  for (int field = 3; field <= 21; ++field) keys += " Enter";
  // This Enter accepts the form, and the keys a caller appends then go to the main menu.
  return keys + " Enter";
}

// A circuit with a steady state (du/dt = 5 - u, di/dt = -i from 0) typed and accepted, its
// results table, and its graph (F3).
constexpr const char* kTransientGraph =
    "Enter \"5\" Enter \"5\" Enter \"-1\" Enter \"0\" Enter \"0\" Enter \"0\" Enter \"-1\" Enter "
    "\"0\" Enter \"0\" Enter Enter Down Enter F3";

// The status line of transient_analysis's results, under its graph.
constexpr const char* kResultsLineEn =
    "↓,PgDn - next page ↑,PgUp - prev. page F3 - graph F4 - analysis Esc - end";
// Compared character for character with what the program shows, so its abbreviations differ from
// the English line's: PgDwn here, PgDn there.
constexpr const char* kResultsLineRu =
    "↓,PgDwn - след.стр. ↑,PgUp - пред.стр. F3 - график F4 - анализ Esc - конец";

// The expected numbers can be checked by hand. In the transient, u = 5(1 - e^-t) climbs towards 5
// without reaching it, hence a maximum of 4.995 beside the steady 5, while i starts at 0 and stays
// there.
TEST(ScreenDescription, NamesWhatTheScreenShowsInBothLanguages) {
  // Two Downs and Enter pick the third menu item, the graph. A single harmonic of amplitude 1
  // gives Amax 1.000 and Amean 0.6366, which is 2/π, the mean of a sine's absolute value. Two
  // cases hold c_str() of this string, so it must stay alive and unchanged until the loop is done.
  const std::string graph_script = SpectrumTyped() + " Down Down Enter";
  // A message box takes the place of the window, but what lies under it may still be described:
  // the refused amplitude -1 keeps its field and value, and F5 keeps the menu item. The -2 typed
  // before it is a phase, which may be negative. A text of several lines is expected as one,
  // joined by single spaces.
  const Case cases[] = {
      {"signal_synthesis",
       Language::kEnglish,
       "",
       {.screen = "CHOOSE A TASK", .window = "What to do ?", .menu_item = "Input of the spectrum"}},
      {"signal_synthesis",
       Language::kEnglish,
       "Down",
       {.screen = "CHOOSE A TASK", .window = "What to do ?", .menu_item = "Table of results"}},
      {"signal_synthesis",
       Language::kRussian,
       "Down Down",
       {.screen = "ВЫБОР РОДА РАБОТЫ",
        .window = "Что делать ?",
        .menu_item = "Построение графика"}},
      {"signal_synthesis",
       Language::kEnglish,
       "Enter \"1\"",
       {.screen = "INPUT OF THE AMPLITUDES AND INITIAL PHASES OF THE HARMONICS",
        .window = "Amplitudes and initial phases of the harmonics",
        .field = "Amplitude, Harmonic 1",
        .field_value = "1"}},
      {"signal_synthesis",
       Language::kEnglish,
       "Enter \"1\" Enter \"-2\" Enter \"0.5\"",
       {.screen = "INPUT OF THE AMPLITUDES AND INITIAL PHASES OF THE HARMONICS",
        .window = "Amplitudes and initial phases of the harmonics",
        .field = "Amplitude, Harmonic 2",
        .field_value = "0.5"}},
      {"signal_synthesis",
       Language::kRussian,
       "Enter \"1\" Enter",
       {.screen = "ВВОД АМПЛИТУД И НАЧАЛЬНЫХ ФАЗ ГАРМОНИК",
        .window = "Амплитуды и начальные фазы гармоник",
        .field = "Нач. фаза °, № гармоники 1"}},
      {"signal_synthesis",
       Language::kEnglish,
       "Enter \"1\" Enter \"-2\" Enter \"-1\" Enter",
       {.screen = "INPUT OF THE AMPLITUDES AND INITIAL PHASES OF THE HARMONICS",
        .field = "Amplitude, Harmonic 2",
        .field_value = "-1",
        .message = "The value must not be NEGATIVE ! <Esc>"}},
      {"signal_synthesis",
       Language::kEnglish,
       "F1",
       {.screen = "CHOOSE A TASK",
        .window = "What to do ...",
        .menu_item = "Input of the spectrum"}},
      {"signal_synthesis",
       Language::kEnglish,
       "F5",
       {.screen = "CHOOSE A TASK",
        .menu_item = "Input of the spectrum",
        .message = "Analysis of circuits with non-sinusoidal currents A teaching program for the "
                   "coursework in the course \"Theory of Electrical Circuits\" Version 1.1 "
                   "Synthesis of a periodic signal from the spectrum of its harmonics: a table "
                   "of values and a graph (and a calculator for complex numbers) The program "
                   "works in text mode 80 x 25 and on the graphics screen 640 x 480 It is "
                   "controlled from the keyboard only"}},
      {"signal_synthesis",
       Language::kEnglish,
       "Down Enter",
       {.screen = "ERROR", .message = "Not all data entered!"}},
      {"signal_synthesis",
       Language::kEnglish,
       graph_script.c_str(),
       {.graph = "Graph of the signal: Aout -0.6 … 1.0, X° 0 … 585; Amax = 1.000; Amean = 0.6366"}},
      {"signal_synthesis",
       Language::kRussian,
       graph_script.c_str(),
       {.graph = "Построение графика: Aвых -0.6 … 1.0, X° 0 … 585; Amax = 1.000; "
                 "Aсредн. = 0.6366"}},
      {"transient_analysis",
       Language::kEnglish,
       "Enter \"5\"",
       {.screen = "INPUT OF THE INITIAL DATA",
        .window = "Initial data",
        .field = "Duration of the transient (s): tk",
        .field_value = "5"}},
      {"transient_analysis",
       Language::kEnglish,
       kTransientGraph,
       {.screen = kResultsLineEn,
        .graph = "Graph: u(t),V max 4.995; i(t),A max 0; t,s 0 … 6.75; Steady state: u(t),V 5, "
                 "i(t),A 0"}},
      {"transient_analysis",
       Language::kRussian,
       kTransientGraph,
       {.screen = kResultsLineRu,
        .graph = "График: u(t),B max 4.995; i(t),A max 0; t,сек 0 … 6.75; Установившийся режим: "
                 "u(t),B 5, i(t),A 0"}},
      {"transient_analysis",
       Language::kRussian,
       "Enter \"5\" Enter \"1\"",
       {.screen = "ВВОД ИСХОДНЫХ ДАННЫХ",
        .window = "Исходные данные",
        .field = "a10",
        .field_value = "1"}},
  };
  // EXPECT rather than ASSERT, so one differing screen does not hide the cases after it.
  for (const Case& c : cases)
    EXPECT_EQ(DescriptionAfter(c), c.expected) << c.program << " after " << c.script;
}

}  // namespace
