// The exploration of the spectrum on the graph (F3): the step rule, the entered data after Enter
// (as if the explored values had been typed and accepted) and after Esc (as they were), and the
// picture after every step (a fresh graph of the explored spectrum at the kept scale, with the
// chosen component's dots and the line over it).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_frontend.h"
#include "programs/program_texts.h"
#include "programs/signal_synthesis.h"
#include "programs/signal_synthesis_batch.h"
#include "programs/signal_synthesis_table.h"
#include "shell/plot.h"
#include "shell/results_file.h"
#include "synthesis/graph_drawing.h"
#include "synthesis/scale_tables.h"
#include "synthesis/spectrum_exploration.h"
#include "synthesis/spectrum_file.h"
#include "synthesis/synthesize.h"
#include "tests/support/example_keys.h"
#include "tests/support/headless_run.h"
#include "tests/support/run_binary.h"
#include "tests/support/toolkit_rig.h"
#include "toolkit/console.h"

namespace synthesis {
namespace {

using test_support::HeadlessRun;
const shell::FieldConstants& kField = programs::kSignalSynthesisTable.field;

SynthesisState Entered(const SignalSpectrum& spectrum) {
  SynthesisState state;
  FillScaleTables(state);
  static_cast<SignalSpectrum&>(state) = spectrum;
  SYNTHESIZE(state);
  state.DataEntered = 1;
  return state;
}

SignalSpectrum FirstHarmonic() {
  SignalSpectrum spectrum;
  spectrum.HarmAmp(1) = 1;
  return spectrum;
}

TEST(SpectrumExploration, StepsToTheNextMultipleOfAFiftiethOfTheScaleAndTurnsByFifteen) {
  SignalSpectrum spectrum;
  spectrum.HarmAmp(1) = 1;  // scale 2: full scale 1, a step of 0.02
  spectrum.HarmAmp(2) = 0.333f;
  spectrum.HarmPhase(2) = 172.5f;
  spectrum.HarmAmp(3) = 0.01f;
  spectrum.HarmPhase(3) = -170;
  spectrum.ConstComponent = -0.01f;
  SynthesisState state = Entered(spectrum);
  state.ScaleIndex = 4;  // full scale 5, a step of 0.1, as if kept there
  SpectrumExploration e = StartExploration(state);
  EXPECT_EQ(e.component, 1);
  const auto press = [&](ExploreKey key) { Explore(e, key, kField, state); };

  press(ExploreKey::kNext);
  press(ExploreKey::kUp);
  EXPECT_EQ(e.spectrum.HarmAmp(2), 0.4f);  // from 0.333 to the next tenth
  press(ExploreKey::kDown);
  press(ExploreKey::kDown);
  EXPECT_EQ(e.spectrum.HarmAmp(2), 0.2f);
  press(ExploreKey::kPhaseUp);
  EXPECT_EQ(e.spectrum.HarmPhase(2), -172.5f);  // 187.5 is -172.5
  press(ExploreKey::kPhaseDown);
  press(ExploreKey::kPhaseDown);
  EXPECT_EQ(e.spectrum.HarmPhase(2), 157.5f);

  press(ExploreKey::kNext);
  press(ExploreKey::kDown);
  EXPECT_EQ(e.spectrum.HarmAmp(3), 0);  // never below 0
  press(ExploreKey::kDown);
  EXPECT_EQ(e.spectrum.HarmAmp(3), 0);
  press(ExploreKey::kPhaseDown);
  EXPECT_EQ(e.spectrum.HarmPhase(3), 175);  // -185 is 175

  for (int i = 0; i < 5; ++i) press(ExploreKey::kPrevious);
  EXPECT_EQ(e.component, 0);  // the constant, and no further
  press(ExploreKey::kDown);
  EXPECT_EQ(e.spectrum.ConstComponent, -0.1f);  // the constant may go below 0
  press(ExploreKey::kPhaseUp);                  // it has no phase
  EXPECT_EQ(e.spectrum.ConstComponent, -0.1f);
  for (int i = 0; i < 12; ++i) press(ExploreKey::kNext);
  EXPECT_EQ(e.component, 10);

  // At the field's limit the amplitude stays there.
  state.HarmAmp(10) = 400;
  state.ScaleIndex = 9;
  e = StartExploration(state);
  for (int i = 0; i < 9; ++i) press(ExploreKey::kNext);
  press(ExploreKey::kUp);
  EXPECT_EQ(e.spectrum.HarmAmp(10), 400);
  press(ExploreKey::kDown);
  EXPECT_EQ(e.spectrum.HarmAmp(10), 390);  // a step of 10 at full scale 500
}

// The example's spectrum with the keys' changes, as the step rule gives them: the example's
// SignalMax is above 100 (scale 9, a step of 10).
const std::string kExploreKeys = "F3 Right Up Up Up PgUp Left Left Down";
SignalSpectrum ExampleExplored() {
  SynthesisState example;
  ReadSpectrum(test_support::read_file(test_support::SpectrumExamplePath()), kField,
               programs::kRussianTexts.signal_synthesis.spectrum_file, example);
  example.HarmAmp(2) = 40;     // 12.5 up to 20, 30, 40
  example.HarmPhase(2) = -75;  // -90 turned by 15
  example.ConstComponent = 10;
  return example;
}

void ExpectSameScreen(const HeadlessRun& a, const HeadlessRun& b) {
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(test_support::row_text(a, row), test_support::row_text(b, row)) << "row " << row;
    for (int col = 1; col <= 80; ++col)
      ASSERT_EQ(test_support::attr_at(a, row, col), test_support::attr_at(b, row, col))
          << row << ", " << col;
  }
}

TEST(GraphExploration, EnterKeepsTheExploredValuesAsIfTypedAndEscLeavesTheData) {
  const std::string to_graph =
      test_support::SpectrumInputKeys(test_support::SpectrumExamplePath()) + " Down Down Enter ";
  // After the graph (any key ends it, as ever) the menu stands on its third item.
  const std::string to_table = " Esc Up Enter";
  const HeadlessRun kept = test_support::run_headless(
      programs::run_signal_synthesis, to_graph + kExploreKeys + " Enter" + to_table);
  const HeadlessRun typed = test_support::run_headless(
      programs::run_signal_synthesis,
      test_support::SpectrumInputKeys(ExampleExplored()) + " Down Enter");
  ExpectSameScreen(kept, typed);

  // The batch table of the same spectrum, cell for cell (its values take "####.#").
  const std::string file = test_support::scratch_path("explored.txt");
  {
    SynthesisState explored = Entered(ExampleExplored());
    std::ofstream(file) << SpectrumFileText(explored, kField, {});
  }
  const std::string csv =
      programs::kSignalSynthesisBatch.run({file, platform::OutputFormat::kCsv, ""}).text;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);  // the header
  for (int i = 0; i < 12 && std::getline(lines, line); ++i) {
    const std::string shown =
        line.substr(line.find(',') + 1, line.find(',', line.find(',') + 1) - line.find(',') - 1);
    const std::string cell = test_support::text_of_cells(*kept.adapter, i + 8, 25, 6);
    EXPECT_EQ(cell.substr(cell.find_first_not_of(' ')), shown) << "point " << i;
  }

  // Esc leaves the entered data as they were.
  const HeadlessRun left = test_support::run_headless(programs::run_signal_synthesis,
                                                      to_graph + kExploreKeys + " Esc" + to_table);
  const HeadlessRun example = test_support::run_headless(
      programs::run_signal_synthesis,
      test_support::SpectrumInputKeys(test_support::SpectrumExamplePath()) + " Down Enter");
  ExpectSameScreen(left, example);
}

// The graph of `spectrum` at the scale `scale`, as the graph screen draws it from scratch.
std::unique_ptr<platform::Adapter> FreshGraph(const SignalSpectrum& spectrum, float scale) {
  auto adapter = std::make_unique<platform::Adapter>();
  platform::HeadlessFrontend no_display({});
  toolkit::Console console(*adapter, no_display);
  SynthesisState state = Entered(spectrum);
  state.ScaleIndex = scale;
  DrawGraph(console, state, programs::kRussianTexts.signal_synthesis.screens);
  return adapter;
}

TEST(GraphExploration, EveryStepIsAFreshGraphAtTheKeptScaleWithTheComponentsDots) {
  SynthesisState scales = Entered(FirstHarmonic());
  const std::string to_graph =
      test_support::SpectrumInputKeys(FirstHarmonic()) + " Down Down Enter F3";
  // The scale grows as soon as the curve leaves it and stays when it shrinks back: harmonic 2 at
  // 0.02 lifts Amax above 1 (scale 3, full scale 2.5); at 0 again the curve fits scale 2, but
  // scale 3 stays.
  const struct {
    std::string key;
    float scale;
  } kSteps[] = {{"", 2}, {"Right", 2}, {"Up", 3}, {"Down", 3}, {"Left", 3}, {"Down", 3}};
  std::string keys = to_graph;
  SpectrumExploration expected = StartExploration(scales);
  for (const auto& step : kSteps) {
    SCOPED_TRACE("after " + keys);
    if (!step.key.empty()) {
      keys += " " + step.key;
      const ExploreKey key = step.key == "Right"  ? ExploreKey::kNext
                             : step.key == "Left" ? ExploreKey::kPrevious
                             : step.key == "Up"   ? ExploreKey::kUp
                                                  : ExploreKey::kDown;
      Explore(expected, key, kField, scales);
    }
    EXPECT_EQ(expected.scale, step.scale);
    const HeadlessRun run = test_support::run_headless(programs::run_signal_synthesis, keys);
    const auto fresh = FreshGraph(expected.spectrum, step.scale);
    // The chosen component alone, as dots along its curve.
    SignalSpectrum component;
    if (expected.component == 0) {
      component.ConstComponent = expected.spectrum.ConstComponent;
    } else {
      component.HarmAmp(expected.component) = expected.spectrum.HarmAmp(expected.component);
      component.HarmPhase(expected.component) = expected.spectrum.HarmPhase(expected.component);
    }
    const SynthesizedSignal alone = Synthesize(component);
    std::vector<shell::PlotPoint> path = {{kOriginX, kOriginY}};
    for (int d = 0; d <= kLastCurveDegree; ++d)
      path.push_back({static_cast<double>(kOriginX + d),
                      static_cast<double>(CurveY(scales, alone, step.scale, d, kOriginY))});
    platform::Adapter solid;
    platform::HeadlessFrontend no_display({});
    toolkit::Console console(solid, no_display);
    shell::OpenGraphicsScreen(console);
    shell::Plot(console, toolkit::PixelRect{}).DottedPolyline(path, kDotSpacing);
    int differences = 0, dots = 0;
    for (int y = 0; y < platform::Adapter::kGraphicsHeight; ++y)
      for (int x = 0; x < platform::Adapter::kGraphicsWidth; ++x) {
        // The exploration's line over the graph and its key line, from text column 8.
        if ((y < 16 || y >= 16 * 29) && x >= 8 * 7) continue;
        const auto shown = run.adapter->pixel(x, y), drawn = fresh->pixel(x, y);
        if (shown == drawn) continue;
        if (shown == 1 && solid.pixel(x, y) == 1)
          ++dots;
        else if (++differences < 5)
          ADD_FAILURE() << "pixel " << x << ", " << y << ": " << int(shown) << " not "
                        << int(drawn);
      }
    // Harmonic 1 alone is the sum, harmonic 2 at 0 the axis: dots of their own only at 0.02.
    if (step.key == "Up") {
      EXPECT_GT(dots, 50);
    }
    EXPECT_EQ(differences, 0);
  }
}

}  // namespace
}  // namespace synthesis

namespace synthesis {
namespace {

// F4 hands the front end the sound the batch run writes: headless writes it to --sound, and
// without a sound the box says where there is one.
TEST(GraphSound, F4PlaysTheSoundOfTheGraphOrOfTheExploredSpectrum) {
  const std::string example = test_support::SpectrumExamplePath();
  const std::string batch_wav = test_support::scratch_path("batch.wav"),
                    played = test_support::scratch_path("played.wav");
  const std::string to_graph = test_support::SpectrumInputKeys(example) + " Down Down Enter";
  auto run = test_support::run_binary(SIGNAL_SYNTHESIS_BINARY,
                                      {"--spectrum=" + example, "--sound=" + batch_wav});
  ASSERT_EQ(run.status, 0) << run.err;
  run = test_support::run_binary(
      SIGNAL_SYNTHESIS_BINARY,
      {"--frontend=headless", "--keys=" + to_graph + " F4", "--sound=" + played});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test_support::read_file(played), test_support::read_file(batch_wav));

  // In the exploration, the sound of the explored spectrum.
  const std::string explored = test_support::scratch_path("explored.txt");
  std::ofstream(explored) << SpectrumFileText(Entered(ExampleExplored()), kField, {});
  run = test_support::run_binary(SIGNAL_SYNTHESIS_BINARY,
                                 {"--spectrum=" + explored, "--sound=" + batch_wav});
  ASSERT_EQ(run.status, 0) << run.err;
  run = test_support::run_binary(
      SIGNAL_SYNTHESIS_BINARY,
      {"--frontend=headless", "--keys=" + to_graph + " " + kExploreKeys + " F4",
       "--sound=" + played});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test_support::read_file(played), test_support::read_file(batch_wav));

  // No sound here: the box over the graph, in the run's language.
  const HeadlessRun silent = test_support::run_headless(
      [](platform::Adapter& adapter, platform::Frontend& frontend) {
        programs::run_signal_synthesis_in(platform::Language::kEnglish, adapter, frontend);
      },
      to_graph + " F4");
  EXPECT_NE(test_support::row_text(silent, 12).find("This terminal has no sound."),
            std::string::npos);
  EXPECT_NE(test_support::row_text(silent, 13).find("--frontend=window"), std::string::npos);
}

}  // namespace
}  // namespace synthesis
