// What a frame of the terminal front end costs: the bytes for a whole text screen, for a screen
// where only a menu highlight moved, and the braille picture of a full graphics screen.
#include <benchmark/benchmark.h>

#include "platform/adapter.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/screen_cells.h"
#include "platform/terminal/terminal_caps.h"

namespace {

using namespace platform;

// Neighbouring cells differ in both code and attribute, so no two in a row look alike to the
// writer. Cell 1 gets code 0x81 with attribute 7; cell 96 is back at code 0x80, with attribute 672
// % 128 = 32. Attributes stay below 128, so the top bit is never set.
Adapter busy_page() {
  Adapter adapter;
  for (int i = 0; i < Adapter::kPageCells; ++i)
    adapter.set_cell(i, make_cell(static_cast<std::uint8_t>(0x80 + i % 96),
                                  static_cast<std::uint8_t>(i * 7 % 128)));
  return adapter;
}

void BM_WholeTextFrame(benchmark::State& state) {
  TerminalCaps caps = read_terminal_caps("xterm-256color");
  FrameWriter writer(caps, ColourDepth::kIndexed256);
  // The cells are converted once here, so the loop times the writer alone.
  auto cells = text_cells(busy_page(), true);
  for (auto _ : state) {
    // The same cells go out on every pass; without this the writer could compare them with its
    // last frame and find nothing to send.
    writer.invalidate();
    benchmark::DoNotOptimize(writer.frame(cells, 80, {}));
  }
}
BENCHMARK(BM_WholeTextFrame);

void BM_HighlightMoved(benchmark::State& state) {
  TerminalCaps caps = read_terminal_caps("xterm-256color");
  FrameWriter writer(caps, ColourDepth::kIndexed256);
  Adapter adapter = busy_page();
  // The first frame goes out before the loop, so the cost of a whole screen stays out of the
  // timing.
  writer.frame(text_cells(adapter, true), 80, {});
  int row = 11;
  for (auto _ : state) {
    for (int col = 21; col <= 60; ++col)
      adapter.set_cell(
          platform::cell_index(row, col),
          platform::with_attribute(adapter.cell(platform::cell_index(row, col)), 0x70));
    // Unlike the whole-frame benchmark, this one times the conversion of the page to cells
    // together with the writer.
    benchmark::DoNotOptimize(writer.frame(text_cells(adapter, true), 80, {}));
    row = row == 15 ? 11 : row + 1;
  }
}
BENCHMARK(BM_HighlightMoved);

void BM_BrailleGraph(benchmark::State& state) {
  Adapter adapter;
  adapter.set_mode(platform::Adapter::kGraphicsMode);
  // A flat line at row 240 plus one scattered pixel per column, between rows 140 and 339: x = 1
  // gives 177, x = 6 gives 240 + 22 - 100 = 162. At x = 100 both pixels fall on row 240.
  for (int x = 0; x < 640; ++x) {
    adapter.set_pixel(x, 240, 1);
    adapter.set_pixel(x, 240 + (x * 37 % 200) - 100, 1);
  }
  for (auto _ : state) benchmark::DoNotOptimize(braille_cells(adapter, true));
}
BENCHMARK(BM_BrailleGraph);

}  // namespace
