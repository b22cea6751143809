// How long the graph of transient_analysis takes on a front end, from the F3 key on the results
// table to the graph's last pixel shown, for a computation of 200 rows (u'' = -u from u(0) = 1 over
// tk = 300 s): the program runs in this process on the real front end; a wrapper types Down Enter
// at the main menu, then F3 and Esc in turn, and notes when the first present after each F3
// returns (the whole graph drawn and shown). The goal is one frame of a 60 Hz display, 16.7 ms,
// at the 95th percentile.
//
//   transient_graph_timing window [RUNS]   in a window on the display SDL finds
//   transient_graph_timing headless [RUNS] the drawing alone, on the headless front end
// Prints one line: the front end, the median and the 95th percentile in ms, and the goal.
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
#include "programs/transient_analysis.h"
#include "transient/integrate.h"
#ifdef HAVE_WINDOW_FRONTEND
#include "platform/window/window_frontend.h"
#endif

namespace {

using platform::Clock;

constexpr double kFrameMilliseconds = 1000.0 / 60;

struct Done {};

// The circuit: accepted, 200 rows computed.
transient::TransientState TwoHundredRows() {
  transient::TransientState state;
  state.TransientData = {.tk = 300, .a12 = 1, .a21 = -1, .Uc0 = 1, .DataCheck = 1};
  state.EqCount = 2;
  static_cast<transient::PointTable&>(state) = transient::Integrate(state.TransientData);
  if (state.PointCount != 200) {
    std::fprintf(stderr, "transient_graph_timing: %g rows instead of 200\n", state.PointCount);
    std::exit(1);
  }
  return state;
}

class TimedFrontend : public platform::Frontend {
 public:
  TimedFrontend(platform::Frontend& inner, int runs) : inner_(inner), runs_(runs) {}

  void present(const platform::Adapter& adapter) override {
    inner_.present(adapter);
    if (f3_ && adapter.in_graphics_mode()) {
      times_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *f3_).count());
      f3_.reset();
    }
  }
  std::optional<platform::KeyString> next_key(platform::Deadline deadline) override {
    if (deadline) return inner_.next_key(deadline);
    ++waits_;
    if (waits_ == 1) return platform::extended_key(platform::scan::kDown);
    if (waits_ == 2) return platform::ordinary_key(platform::code::kEnter);
    if (waits_ % 2 == 1) {
      if (static_cast<int>(times_.size()) == runs_) throw Done{};
      f3_ = Clock::now();
      return platform::function_key(3);
    }
    return platform::ordinary_key(platform::code::kEsc);
  }
  void pace(const platform::Adapter& adapter, int cells) override { inner_.pace(adapter, cells); }
  void close(const platform::Adapter& adapter, bool ended) override {
    inner_.close(adapter, ended);
  }

  std::vector<double> times() const { return times_; }

 private:
  platform::Frontend& inner_;
  int runs_;
  int waits_ = 0;
  std::optional<Clock::time_point> f3_;
  std::vector<double> times_;
};

std::vector<double> time_runs(platform::Frontend& frontend, int runs) {
  TimedFrontend timed(frontend, runs);
  auto adapter = std::make_unique<platform::Adapter>();
  try {
    programs::run_transient_analysis_from(TwoHundredRows(), platform::Language::kRussian, *adapter,
                                          timed);
  } catch (const Done&) {
  }
  return timed.times();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string where = argc > 1 ? argv[1] : "";
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
  std::vector<double> times;
  if (where == "headless") {
    platform::HeadlessFrontend frontend({});
    times = time_runs(frontend, runs);
#ifdef HAVE_WINDOW_FRONTEND
  } else if (where == "window") {
    auto frontend = platform::make_window_frontend({.program = "transient_graph_timing"});
    times = time_runs(*frontend, runs);
#endif
  } else {
    std::fprintf(stderr, "usage: transient_graph_timing window|headless [RUNS]\n");
    return 2;
  }
  if (times.empty()) {
    std::fprintf(stderr, "transient_graph_timing: the graph was never shown\n");
    return 1;
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
  std::printf("%s: median %.2f ms, 95th percentile %.2f ms (goal %.1f ms): %s\n", where.c_str(),
              median, p95, kFrameMilliseconds, p95 <= kFrameMilliseconds ? "met" : "NOT met");
  return p95 <= kFrameMilliseconds ? 0 : 1;
}
