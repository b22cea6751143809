#include <benchmark/benchmark.h>

#include "toolkit/format_number.h"

static void BM_FormatNumber(benchmark::State& state) {
  float value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(toolkit::FormatNumber("####.####", value));
    value += 0.37f;
  }
}
BENCHMARK(BM_FormatNumber);
