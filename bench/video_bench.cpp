// The rectangle routines of the video memory on a full 25 x 80 screen.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/adapter.h"
#include "toolkit/video.h"

namespace {

constexpr int kRows = platform::Adapter::kRows;
constexpr int kColumns = platform::Adapter::kColumns;

// Each pass fills the whole page with a character code one higher than the last, so no fill merely
// repeats the one before it.
void BM_QFILL(benchmark::State& state) {
  platform::Adapter adapter;
  toolkit::Video video(adapter);
  int ch = 0;
  for (auto _ : state) {
    video.QFILL(1, 1, kRows, kColumns, ch++, 0x1F);
    benchmark::DoNotOptimize(adapter.cell(0));
  }
  // An item is one cell, 25 * 80 = 2000 a pass, so the reported rates of these benchmarks compare
  // as cells per second.
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_QFILL);

void BM_QATTR(benchmark::State& state) {
  platform::Adapter adapter;
  toolkit::Video video(adapter);
  int attr = 0;
  for (auto _ : state) {
    video.QATTR(1, 1, kRows, kColumns, attr++);
    benchmark::DoNotOptimize(adapter.cell(0));
  }
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_QATTR);

void BM_QSAVE_QREST(benchmark::State& state) {
  platform::Adapter adapter;
  toolkit::Video video(adapter);
  // One 16-bit word for each cell of the page, allocated once so that the loop times only the
  // copying.
  std::vector<std::uint16_t> buffer(kRows * kColumns);
  for (auto _ : state) {
    video.QSAVE(1, 1, kRows, kColumns, buffer);
    // Restores exactly what was just saved, so the page is the same at the start of every pass.
    video.QREST(1, 1, kRows, kColumns, buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  // Counted twice because each cell is copied out and back: 4000 items a pass.
  state.SetItemsProcessed(state.iterations() * 2 * kRows * kColumns);
}
BENCHMARK(BM_QSAVE_QREST);

void BM_QPRINT_FullScreen(benchmark::State& state) {
  platform::Adapter adapter;
  toolkit::Video video(adapter);
  // Exactly one screen line long, so a call from column 1 ends at the last column.
  const std::string row(kColumns, 'x');
  for (auto _ : state) {
    // Rows count from 1. Covering the page takes 25 calls, so the cost of a call weighs more here
    // than in the single-call fill.
    for (int r = 1; r <= kRows; ++r) video.QPRINT(r, 1, row, 0x70);
    benchmark::DoNotOptimize(adapter.cell(0));
  }
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_QPRINT_FullScreen);

}  // namespace
