// How long the exploration of the signal graph (F3) takes on a front end, from an Up or Down key
// (the chosen harmonic's amplitude changed) to the redrawn curve shown: the program runs in this
// process on the real front end, started with a spectrum entered and accepted; a wrapper opens the
// graph and F3, then types Up and Down in turn and notes when the first present after each key
// returns. The goal is 8 ms at the 95th percentile. In the terminal, where the graph is a picture
// of braille cells that the front end sends as the cells that changed, it also counts the bytes a
// change sends against the bytes of the whole picture in the same run.
//
//   explore_graph_timing window [RUNS]     in a window on the display SDL finds
//   explore_graph_timing headless [RUNS]   the computation and drawing alone
//   explore_graph_timing terminal [RUNS]   the braille frames' bytes (drawing on headless)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/frontend.h"
#include "platform/headless/headless_frontend.h"
#include "platform/key.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/graphics_protocol.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/terminal_picture.h"
#include "programs/signal_synthesis.h"
#include "synthesis/scale_tables.h"
#include "synthesis/synthesize.h"
#ifdef HAVE_WINDOW_FRONTEND
#include "platform/window/window_frontend.h"
#endif

namespace {

using platform::Clock;

constexpr double kGoalMilliseconds = 8;

struct Done {};

constexpr platform::GraphicsProtocol kProtocols[] = {platform::GraphicsProtocol::kBraille,
                                                     platform::GraphicsProtocol::kSixel,
                                                     platform::GraphicsProtocol::kKitty};
constexpr const char* kProtocolNames[] = {"braille", "sixel", "kitty"};

// A square wave's first five odd harmonics, accepted: the exploration starts on harmonic 1.
synthesis::SynthesisState Entered() {
  synthesis::SynthesisState state;
  synthesis::FillScaleTables(state);
  const float amplitudes[] = {1.2732f, 0, 0.4244f, 0, 0.2546f, 0, 0.1819f, 0, 0.1415f, 0};
  for (int h = 1; h <= 10; ++h) state.HarmAmp(h) = amplitudes[h - 1];
  synthesis::SYNTHESIZE(state);
  state.DataEntered = 1;
  return state;
}

class TimedFrontend : public platform::Frontend {
 public:
  TimedFrontend(platform::Frontend& inner, int runs, bool count_bytes)
      : inner_(inner), runs_(runs), count_bytes_(count_bytes) {}

  void present(const platform::Adapter& adapter) override {
    inner_.present(adapter);
    if (!adapter.in_graphics_mode()) return;
    if (count_bytes_)
      for (std::size_t p = 0; p < pictures_.size(); ++p)
        bytes_[p].push_back(
            pictures_[p]->encode(adapter, {.columns = 80, .rows = 25}, bytes_[p].empty()).size());
    if (key_at_) {
      times_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *key_at_).count());
      key_at_.reset();
    }
  }
  std::optional<platform::KeyString> next_key(platform::Deadline deadline) override {
    if (deadline) return inner_.next_key(deadline);
    using platform::extended_key;
    namespace scan = platform::scan;
    ++waits_;
    if (waits_ <= 2) return extended_key(scan::kDown);  // to the graph's item
    if (waits_ == 3) return platform::ordinary_key(platform::code::kEnter);
    if (waits_ == 4) return platform::function_key(3);
    if (static_cast<int>(times_.size()) == runs_) throw Done{};
    key_at_ = Clock::now();
    return extended_key(waits_ % 2 == 1 ? scan::kUp : scan::kDown);
  }
  void pace(const platform::Adapter& adapter, int cells) override { inner_.pace(adapter, cells); }
  void close(const platform::Adapter& adapter, bool ended) override {
    inner_.close(adapter, ended);
  }

  const std::vector<double>& times() const { return times_; }
  // Of each picture protocol, the bytes of each frame: the first the whole picture.
  const std::vector<std::vector<std::size_t>>& bytes() const { return bytes_; }

 private:
  platform::Frontend& inner_;
  int runs_;
  bool count_bytes_;
  int waits_ = 0;
  std::optional<Clock::time_point> key_at_;
  std::vector<double> times_;
  platform::TerminalCaps caps_ = platform::read_terminal_caps("xterm-256color");
  platform::FrameWriter writer_{caps_, platform::ColourDepth::kIndexed256};
  std::vector<std::unique_ptr<platform::TerminalPicture>> pictures_ = [this] {
    std::vector<std::unique_ptr<platform::TerminalPicture>> made;
    for (auto protocol : kProtocols)
      made.push_back(platform::make_terminal_picture(protocol, writer_, caps_));
    return made;
  }();
  std::vector<std::vector<std::size_t>> bytes_ = std::vector<std::vector<std::size_t>>(3);
};

TimedFrontend time_runs(platform::Frontend& frontend, int runs, bool count_bytes) {
  TimedFrontend timed(frontend, runs, count_bytes);
  auto adapter = std::make_unique<platform::Adapter>();
  try {
    programs::run_signal_synthesis_from(Entered(), platform::Language::kRussian, *adapter, timed);
  } catch (const Done&) {
  }
  return timed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string where = argc > 1 ? argv[1] : "";
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  std::vector<double> times;
  if (where == "headless" || where == "terminal") {
    platform::HeadlessFrontend frontend({});
    const TimedFrontend timed = time_runs(frontend, runs, where == "terminal");
    times = timed.times();
    if (where == "terminal") {
      for (std::size_t p = 0; p < timed.bytes().size(); ++p) {
        const auto& bytes = timed.bytes()[p];
        if (bytes.size() < 3) return 1;
        std::vector<std::size_t> changes(bytes.begin() + 2, bytes.end());  // after F3's frame
        std::sort(changes.begin(), changes.end());
        const std::size_t median = changes[changes.size() / 2];
        std::printf(
            "terminal (%s): the whole picture %zu bytes, a change %zu bytes (median), "
            "%zu (95th percentile): %.1f %% of the picture\n",
            kProtocolNames[p], bytes.front(), median,
            changes[std::min(changes.size() - 1, changes.size() * 95 / 100)],
            100.0 * static_cast<double>(median) / static_cast<double>(bytes.front()));
      }
      return 0;
    }
#ifdef HAVE_WINDOW_FRONTEND
  } else if (where == "window") {
    auto frontend = platform::make_window_frontend({.program = "explore_graph_timing"});
    times = time_runs(*frontend, runs, false).times();
#endif
  } else {
    std::fprintf(stderr, "usage: explore_graph_timing window|headless|terminal [RUNS]\n");
    return 2;
  }
  if (times.empty()) {
    std::fprintf(stderr, "explore_graph_timing: the exploration was never shown\n");
    return 1;
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
  std::printf("%s: median %.2f ms, 95th percentile %.2f ms (goal %.1f ms): %s\n", where.c_str(),
              median, p95, kGoalMilliseconds, p95 <= kGoalMilliseconds ? "met" : "NOT met");
  return p95 <= kGoalMilliseconds ? 0 : 1;
}
