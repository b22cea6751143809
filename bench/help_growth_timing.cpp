// How long the help window of signal_synthesis (15 x 70 cells, 4474 cells of growth) takes to grow
// on a front end, from the F1 key to its last frame, against the PC's one cell per horizontal
// retrace. The program runs in this process on the real front end; a wrapper around the front end
// types F1 at the main menu and notes when the first present after it (the window finished and
// shown) returns.
//
//   help_growth_timing terminal [RUNS]   in a pseudo terminal of 80 x 25 made here
//   help_growth_timing window [RUNS]     in a window on the display SDL finds (the window's size
//                                        follows the screen: Xvfb -screen 0 2560x1920x24 makes it
//                                        2560 x 1920)
// Prints one line: the front end, the median time in ms, the PC's time and their ratio.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/key.h"
#include "platform/pacer.h"
#include "platform/program.h"
#include "platform/terminal/terminal_frontend.h"
#include "programs/signal_synthesis.h"
#ifdef HAVE_WINDOW_FRONTEND
#include "platform/window/window_frontend.h"
#endif

namespace {

using platform::Clock;

constexpr int kHelpGrowthCells = 4474;

struct Done {};

// Types F1 once the main menu waits and times the help window's growth.
class TimedFrontend : public platform::Frontend {
 public:
  explicit TimedFrontend(platform::Frontend& inner) : inner_(inner) {}

  void present(const platform::Adapter& adapter) override {
    inner_.present(adapter);
    if (f1_ && !end_) end_ = Clock::now();
  }
  std::optional<platform::KeyString> next_key(platform::Deadline deadline) override {
    if (deadline) return inner_.next_key(deadline);
    if (end_) throw Done{};
    f1_ = Clock::now();
    return platform::function_key(1);
  }
  void pace(const platform::Adapter& adapter, int cells) override {
    if (f1_ && !end_) cells_ += cells;
    inner_.pace(adapter, cells);
  }
  void close(const platform::Adapter& adapter, bool ended) override {
    inner_.close(adapter, ended);
  }

  // The time of the growth; fails loudly when it was not the help window's.
  double milliseconds() const {
    if (!end_ || cells_ != kHelpGrowthCells) {
      std::fprintf(stderr, "help_growth_timing: %d cells grew instead of %d\n", cells_,
                   kHelpGrowthCells);
      std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(*end_ - *f1_).count();
  }

 private:
  platform::Frontend& inner_;
  std::optional<Clock::time_point> f1_, end_;
  int cells_ = 0;
};

double time_once(platform::Frontend& frontend) {
  TimedFrontend timed(frontend);
  auto adapter = std::make_unique<platform::Adapter>();
  try {
    programs::run_signal_synthesis(*adapter, timed);
  } catch (const Done&) {
  }
  return timed.milliseconds();
}

// One run in a pseudo terminal: the child runs the terminal front end on it and writes its time to
// `result`; the parent reads and drops what the terminal is sent.
double time_in_terminal() {
  int result[2];
  if (pipe(result) != 0) std::exit(1);
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) std::exit(1);
  if (child == 0) {
    close(result[0]);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    platform::TerminalOptions options;
    options.graphics = platform::GraphicsProtocol::kBraille;  // asks the terminal nothing
    double ms = 0;
    {
      auto frontend = platform::make_terminal_frontend(options);
      ms = time_once(*frontend);
    }
    const std::string line = std::to_string(ms) + "\n";
    if (write(result[1], line.data(), line.size()) < 0) _exit(1);
    _exit(0);
  }
  close(result[1]);
  char buffer[65536];
  for (;;) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 10000) <= 0) break;
    if (read(master, buffer, sizeof buffer) <= 0) break;
  }
  waitpid(child, nullptr, 0);
  std::string text;
  for (ssize_t got; (got = read(result[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
  close(result[0]);
  close(master);
  return std::atof(text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string where = argc > 1 ? argv[1] : "";
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    if (where == "terminal") {
      times.push_back(time_in_terminal());
#ifdef HAVE_WINDOW_FRONTEND
    } else if (where == "window") {
      auto frontend = platform::make_window_frontend({.program = "help_growth_timing"});
      times.push_back(time_once(*frontend));
#endif
    } else {
      std::fprintf(stderr, "usage: help_growth_timing terminal|window [RUNS]\n");
      return 2;
    }
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const double pc =
      std::chrono::duration<double, std::milli>(platform::Pacer::kCellTime * kHelpGrowthCells)
          .count();
  std::printf("%s: %.1f ms (PC %.1f ms) = %.3f x\n", where.c_str(), median, pc, median / pc);
  return 0;
}
