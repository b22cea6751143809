// What a frame of the window costs on the processor: the picture scaled into the 4:3 area whole
// (a new screen, a resized window), where only the cursor blinked, and where a curve across the
// graph was drawn again a little higher (a step of the graph's exploration).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/adapter.h"
#include "platform/picture.h"
#include "platform/window/scaled_picture.h"

namespace {

platform::Adapter& menu_screen() {
  static platform::Adapter adapter;
  for (int i = 0; i < platform::Adapter::kPageCells; ++i)
    adapter.set_cell(i, platform::make_cell(static_cast<std::uint8_t>(0xB0 + i % 48), 0x1F));
  adapter.cursor = {12, 40, true};
  return adapter;
}

void BM_ScaleWholeTextPicture(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 3 / 4;
  const platform::Image picture =
      platform::render_picture(menu_screen(), {.cell_width = 9, .show_cursor = true});
  for (auto _ : state) {
    platform::ScaledPicture scaled;
    benchmark::DoNotOptimize(scaled.update(picture, width, height));
  }
}
BENCHMARK(BM_ScaleWholeTextPicture)->Arg(1280)->Arg(2560)->Arg(2880);  // 2880: 3840 x 2160

void BM_CursorBlinkFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 3 / 4;
  platform::ScaledPicture scaled;
  scaled.update(platform::render_picture(menu_screen(), {.cell_width = 9}), width, height);
  bool cursor = false;
  for (auto _ : state) {
    cursor = !cursor;
    const platform::Image picture =
        platform::render_picture(menu_screen(), {.cell_width = 9, .show_cursor = cursor});
    benchmark::DoNotOptimize(scaled.update(picture, width, height));
  }
}
BENCHMARK(BM_CursorBlinkFrame)->Arg(1280)->Arg(2560)->Arg(2880);

// The graph's frame, axes and a square wave's first harmonics of amplitude `amplitude`.
platform::Image graph(double amplitude) {
  platform::Adapter adapter;
  adapter.set_mode(platform::Adapter::kGraphicsMode);
  for (int x = 40; x < 600; ++x) adapter.set_pixel(x, 240, 7);
  for (int y = 40; y < 440; ++y) adapter.set_pixel(40, y, 7);
  int last = 240;
  for (int x = 40; x < 600; ++x) {
    const double t = (x - 40) * 4 * M_PI / 560;
    const int y = 240 - static_cast<int>(amplitude *
                                         (std::sin(t) + std::sin(3 * t) / 3 + std::sin(5 * t) / 5));
    for (int v = std::min(last, y); v <= std::max(last, y); ++v) adapter.set_pixel(x, v, 14);
    last = y;
  }
  return platform::render_picture(adapter);
}

void BM_CurveStepFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 3 / 4;
  const platform::Image pictures[] = {graph(150), graph(160)};
  platform::ScaledPicture scaled;
  scaled.update(pictures[0], width, height);
  int step = 0;
  for (auto _ : state) benchmark::DoNotOptimize(scaled.update(pictures[++step % 2], width, height));
}
BENCHMARK(BM_CurveStepFrame)->Arg(1024)->Arg(1440)->Arg(2880);

}  // namespace
