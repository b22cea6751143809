// The headless front end's costs: a scripted run of a program, and the pictures written after it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/adapter.h"
#include "platform/files/screen_dump.h"
#include "platform/headless/headless_frontend.h"
#include "platform/headless/key_script.h"
#include "platform/picture.h"
#include "programs/signal_synthesis.h"

namespace {

// A text page with every code and attribute somewhere on it.
std::unique_ptr<platform::Adapter> busy_adapter(int mode) {
  auto adapter = std::make_unique<platform::Adapter>();
  adapter->set_mode(mode);
  for (int index = 0; index < platform::Adapter::kPageCells; ++index)
    adapter->set_cell(index, static_cast<std::uint16_t>((index * 7919) & 0xFFFF));
  for (int x = 0; x < platform::Adapter::kGraphicsWidth; ++x)
    adapter->set_pixel(x, x * 3 % platform::Adapter::kGraphicsHeight, 1);
  return adapter;
}

void BM_RenderPicture(benchmark::State& state) {
  auto adapter = busy_adapter(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(platform::render_picture(*adapter));
}
BENCHMARK(BM_RenderPicture)->Arg(0)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_ScreenDumpJson(benchmark::State& state) {
  auto adapter = busy_adapter(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(platform::screen_dump_json(*adapter, true));
}
BENCHMARK(BM_ScreenDumpJson)->Arg(0)->Arg(11)->Unit(benchmark::kMicrosecond);

// Three hundred keys moving through the main menu, then F10.
void BM_ScriptedRun(benchmark::State& state) {
  std::string script;
  for (int i = 0; i < 150; ++i) script += "Down Up ";
  script += "F10";
  const auto keys = platform::parse_key_script(script);
  for (auto _ : state) {
    auto adapter = std::make_unique<platform::Adapter>();
    platform::HeadlessFrontend frontend(keys);
    try {
      programs::run_signal_synthesis(*adapter, frontend);
    } catch (const platform::ProgramEnded&) {
    } catch (const platform::KeysExhausted&) {
    }
  }
}
BENCHMARK(BM_ScriptedRun)->Unit(benchmark::kMillisecond);

}  // namespace
