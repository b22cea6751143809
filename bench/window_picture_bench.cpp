// What a frame of the window costs on the processor: the picture scaled into the 4:3 area whole
// (a new screen, a resized window) and where only the cursor blinked.
#include <benchmark/benchmark.h>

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

}  // namespace
