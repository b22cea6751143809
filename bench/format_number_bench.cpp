#include <benchmark/benchmark.h>

#include "toolkit/format_number.h"

namespace {

// Each argument picks a template of the results tables.
constexpr const char* kFormats[] = {"###", "####.##", "####.####", "#.#####", "#######.#"};

void BM_FormatNumber(benchmark::State& state) {
  const char* format = kFormats[state.range(0)];
  float value = -500.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(toolkit::FormatNumber(format, value));
    value += 0.37f;
    if (value > 500.0f) value = -500.0f;
  }
  state.SetLabel(format);
}
BENCHMARK(BM_FormatNumber)->DenseRange(0, 4);

// Values that do not fit their template take the "%" path.
void BM_FormatNumberOverflow(benchmark::State& state) {
  float value = 1e6f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(toolkit::FormatNumber("###.##", value));
    value += 1.5f;
  }
}
BENCHMARK(BM_FormatNumberOverflow);

}  // namespace
