#include <benchmark/benchmark.h>

#include "transient/integrate.h"
#include "transient/transient_state.h"

// A damped oscillation over a long duration: the run ends at 200 rows, with rejected attempts on
// the way.
static void BM_IntegrateTwoHundredRows(benchmark::State& state) {
  transient::TransientState s;
  s.TransientData = {
      .tk = 100, .a10 = 1, .a11 = -20, .a12 = -50, .a21 = 50, .a22 = -2, .Uc0 = 10, .iL0 = -1};
  int between_steps = 0;
  for (auto _ : state) {
    transient::StartIntegration(s);
    transient::INTEGRATE(s, [&] { ++between_steps; });
    benchmark::DoNotOptimize(s.PointU);
  }
  if (s.PointCount != transient::TransientState::kMaxRows) state.SkipWithError("not 200 rows");
  state.counters["attempts"] =
      benchmark::Counter(between_steps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IntegrateTwoHundredRows);
