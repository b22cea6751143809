#include "tests/support/screen_tour.h"

#include <gtest/gtest.h>

#include "programs/signal_synthesis.h"
#include "programs/transient_analysis.h"
#include "transient/integrate.h"
#include "transient/transient_state.h"

namespace test_support {

namespace {

// No circuit within the fields' limits leaves the range of the numbers in 200 steps: the steps
// shorten against the absolute tolerance as the solution grows, so that even a11 = a12 = a21 =
// a22 = 999999 reach only some 10^7 at the last row. The program therefore starts here from a
// state at the edge of the range (u = 3e38 after one row of u' = 999999 u), integrates it as
// item 1 does and runs its menu on it.
void RunTransientCutShort(platform::Language language, platform::Adapter& adapter,
                          platform::Frontend& frontend) {
  transient::TransientState state;
  state.TransientData = {.tk = 1, .a11 = 999999, .Uc0 = 1, .iL0 = 0.5f, .DataCheck = 1};
  transient::StartIntegration(state);
  state.PointCount = 1;
  state.PointT[1] = state.TimeT = 0.01f;
  state.PointU[1] = 3e38f;
  state.PointI[1] = 0.5f;
  state.StateY = state.StateZ = {0, 3e38f, 0.5f};
  transient::INTEGRATE(state, {});
  EXPECT_TRUE(state.OutOfRange);
  programs::run_transient_analysis_from(state, language, adapter, frontend);
}

std::string Enters(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += " Enter";
  return keys;
}
// A spectrum with one harmonic typed from the main menu: item 1, an amplitude of 1 and Enter for
// `more` of the other twenty entries (with all of them the check dialog waits).
std::string SpectrumTyped(int more = 20) {
  return "Enter \"1\" Enter" + Enters(more);
}
// u' = -u, u(0) = 1 over tk = 5, typed from the main menu.
const std::string kDecayTyped =
    "Enter \"5\" Enter Enter \"-1\" Enter Enter Enter Enter Enter \"1\" Enter Enter";
const std::string kSquares =  // 10^11 squared five times: past the range of a double
    "\"100000000000\" \"*\" Enter \"*\" Enter \"*\" Enter \"*\" Enter \"*\" Enter";

using enum TourProgram;

const TourScreen kScreens[] = {
    {kSynthesis, "main menu", ""},
    {kSynthesis, "main help", "F1"},
    {kSynthesis, "about", "F5"},
    {kSynthesis, "about over the main help", "F1 F5"},
    {kSynthesis, "second menu item", "Down"},
    {kSynthesis, "spectrum input", "Enter"},
    {kSynthesis, "spectrum help", "Enter F1"},
    {kSynthesis, "amplitude over the limit", "Enter \"500\" Enter"},
    {kSynthesis, "negative amplitude", "Enter \"-1\" Enter"},
    {kSynthesis, "constant component", SpectrumTyped(19)},
    {kSynthesis, "check dialog", SpectrumTyped()},
    {kSynthesis, "check dialog, third item", SpectrumTyped() + " Down Down"},
    {kSynthesis, "number of the item to change", SpectrumTyped() + " Down Enter"},
    {kSynthesis, "not all data", "Enter" + Enters(21)},
    {kSynthesis, "results without data", "Down Enter"},
    {kSynthesis, "results table", SpectrumTyped() + " Enter Down Enter"},
    {kSynthesis, "results help", SpectrumTyped() + " Enter Down Enter F1"},
    {kSynthesis, "results saved", SpectrumTyped() + " Enter Down Enter F2"},
    {kSynthesis, "graph", SpectrumTyped() + " Enter Down Down Enter"},
    {kSynthesis, "about over the graph", SpectrumTyped() + " Enter Down Down Enter F5"},
    {kSynthesis, "calculator", "Down Down Down Enter \"3i~4m\" \"*\" \"2\""},
    {kSynthesis, "calculator in exponential form", "Down Down Down Enter \"3i4\" Enter \"e\""},
    {kSynthesis, "calculator help", "Down Down Down Enter F1"},
    {kSynthesis, "calculator overflow", "Down Down Down Enter " + kSquares},
    {kSynthesis, "exit", "F10", true},
    {kTransient, "main menu", ""},
    {kTransient, "main help", "F1"},
    {kTransient, "about", "F5"},
    {kTransient, "data input", "Enter"},
    {kTransient, "data help", "Enter F1"},
    {kTransient, "duration over the limit", "Enter \"9999999\" Enter"},
    {kTransient, "negative duration", "Enter \"-1\" Enter"},
    {kTransient, "check dialog", kDecayTyped},
    {kTransient, "number of the item to change", kDecayTyped + " Down Enter"},
    {kTransient, "not all data", "Enter" + Enters(9)},
    {kTransient, "results without data", "Down Enter"},
    {kTransient, "results table", kDecayTyped + " Enter Down Enter"},
    {kTransient, "results help", kDecayTyped + " Enter Down Enter F1"},
    {kTransient, "results saved", kDecayTyped + " Enter Down Enter F2"},
    {kTransient, "analysis", kDecayTyped + " Enter Down Enter F4"},
    {kTransient, "graph", kDecayTyped + " Enter Down Enter F3"},
    {kTransient, "graph help", kDecayTyped + " Enter Down Enter F3 F1"},
    {kTransient, "graph saved", kDecayTyped + " Enter Down Enter F3 F2"},
    {kTransient, "analysis over the graph", kDecayTyped + " Enter Down Enter F3 F4"},
    {kTransientCutShort, "results of a run cut short", "Down Enter"},
    {kTransientCutShort, "help over them", "Down Enter F1"},
    {kTransientCutShort, "graph of a run cut short", "Down Enter F3"},
    {kTransientCutShort, "analysis of a run cut short", "Down Enter F4"},
    {kTransient, "exit", "F10", true},
};

}  // namespace

std::span<const TourScreen> screen_tour() {
  return kScreens;
}

const char* tour_program_name(TourProgram program) {
  return program == kSynthesis ? "signal_synthesis" : "transient_analysis";
}

void run_tour_program(TourProgram program, platform::Language language, platform::Adapter& adapter,
                      platform::Frontend& frontend) {
  if (program == kSynthesis)
    programs::run_signal_synthesis_in(language, adapter, frontend);
  else if (program == kTransient)
    programs::run_transient_analysis_in(language, adapter, frontend);
  else
    RunTransientCutShort(language, adapter, frontend);
}

}  // namespace test_support
