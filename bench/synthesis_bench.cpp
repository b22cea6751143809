// The synthesis of a full spectrum and the drawing of its graph.
#include <benchmark/benchmark.h>

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "programs/program_texts.h"
#include "synthesis/graph_drawing.h"
#include "synthesis/scale_tables.h"
#include "synthesis/synthesis_state.h"
#include "synthesis/synthesize.h"
#include "toolkit/console.h"

namespace {

// Discards every frame and returns at once from each call, so a benchmark run on it includes no
// output, pacing or wait for a key. next_key gives an empty optional even without a deadline.
class SilentFrontend : public platform::Frontend {
 public:
  void present(const platform::Adapter&) override {}
  std::optional<platform::KeyString> next_key(platform::Deadline) override { return {}; }
  void pace(const platform::Adapter&, int) override {}
  void close(const platform::Adapter&, bool) override {}
};

// Gives every harmonic a nonzero amplitude and phase, so none is silent: harmonic 4 gets amplitude
// 40 / 4 = 10 and phase 17 * 4 = 68. Harmonics count from 1, which also keeps the division off
// zero.
synthesis::SynthesisState FullSpectrum() {
  synthesis::SynthesisState state;
  synthesis::FillScaleTables(state);
  for (int h = 1; h <= synthesis::SynthesisState::kHarmonics; ++h) {
    state.HarmAmp(h) = 40.0f / static_cast<float>(h);
    state.HarmPhase(h) = 17.0f * static_cast<float>(h);
  }
  state.ConstComponent = 12.5f;
  state.DataEntered = 1;
  return state;
}

void BM_Synthesize(benchmark::State& bench) {
  synthesis::SynthesisState state = FullSpectrum();
  for (auto _ : bench) {
    synthesis::SYNTHESIZE(state);
    benchmark::DoNotOptimize(state.SignalMean);
  }
}
BENCHMARK(BM_Synthesize);

void BM_DrawGraph(benchmark::State& bench) {
  synthesis::SynthesisState state = FullSpectrum();
  // DrawGraph needs a computed signal; running the synthesis once before the loop keeps its cost
  // out of the drawing time.
  synthesis::SYNTHESIZE(state);
  platform::Adapter adapter;
  SilentFrontend frontend;
  toolkit::Console console(adapter, frontend);
  // Nothing resets the adapter between passes, so from the second pass on the drawing starts from
  // the mode and pixels the last one left.
  for (auto _ : bench) {
    synthesis::DrawGraph(console, state, programs::kRussianTexts.signal_synthesis.screens);
    benchmark::DoNotOptimize(adapter.pixel(130, 30));
  }
}
BENCHMARK(BM_DrawGraph);

}  // namespace
