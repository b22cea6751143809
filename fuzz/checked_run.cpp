#include "fuzz/checked_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#endif

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "toolkit/toolkit.h"

namespace fuzz {
namespace {

using platform::Adapter;

// An invariant broke; unwinds out of the program to run_checked.
struct Broken {
  std::string what;
};

// What the screen shows: the mode, the text page and, in graphics mode, the pixels.
struct Screen {
  int mode = Adapter::kTextMode;
  std::array<std::uint16_t, Adapter::kPageCells> page{};
  std::vector<std::uint8_t> pixels;  // empty in text mode
};

// Takes what `adapter` shows into `screen`, in the storage `screen` already has.
void take_screen(const Adapter& adapter, Screen& screen) {
  screen.mode = adapter.mode();
  std::ranges::copy(adapter.page(), screen.page.begin());
  if (adapter.in_graphics_mode())
    screen.pixels.assign(adapter.pixels().begin(), adapter.pixels().end());
  else
    screen.pixels.clear();
}

bool same_pixels(const Screen& screen, const Adapter& adapter) {
  return adapter.in_graphics_mode() ? std::ranges::equal(screen.pixels, adapter.pixels())
                                    : screen.pixels.empty();
}

bool shows(const Adapter& adapter, const Screen& screen) {
  return adapter.mode() == screen.mode && std::ranges::equal(adapter.page(), screen.page) &&
         same_pixels(screen, adapter);
}

// Whether `adapter` shows `before` with only the cells of `window` and its shadow changed.
bool only_window_changed(const Screen& before, const Adapter& adapter,
                         const toolkit::WindowRecord& window) {
  if (adapter.mode() != before.mode || !same_pixels(before, adapter)) return false;
  const auto page = adapter.page();
  const int last_row = window.WinRow + window.WinRows;      // the shadow's row below
  const int last_col = window.WinCol + window.WinCols + 1;  // and its two columns on the right
  for (int i = 0; i < Adapter::kPageCells; ++i) {
    const int row = platform::row_of_index(i);
    const int col = platform::col_of_index(i);
    const bool inside =
        row >= window.WinRow && row <= last_row && col >= window.WinCol - 2 && col <= last_col;
    if (!inside && before.page[static_cast<std::size_t>(i)] != page[static_cast<std::size_t>(i)])
      return false;
  }
  return true;
}

// What a checked run needs that is large, kept from one input to the next in the same thread:
// the adapter of every start of the program and the screen taken at F1 and F5. Allocated anew
// for every input, they cost more than most inputs' runs (under AddressSanitizer each is a fresh
// mapping of memory, its pages faulted in).
struct Reused {
  Adapter adapter;
  Screen before_key;
};

Reused& reused() {
  thread_local const std::unique_ptr<Reused> storage = std::make_unique<Reused>();
  return *storage;
}

// The adapter as it is when the PC is switched on.
Adapter& fresh_adapter() {
  Adapter& adapter = reused().adapter;
  std::destroy_at(&adapter);
  std::construct_at(&adapter);
  return adapter;
}

// Hands out the keys one at a time, only when the program blocks for one (as the headless front
// end does), and checks the program's state each time before it does.
class CheckingFrontend : public platform::Frontend {
 public:
  CheckingFrontend(const ProgramUnderTest& program, const std::vector<platform::KeyString>& keys,
                   Typing typing)
      : program_(program), keys_(keys), typing_(typing) {}

  void start(const Adapter& adapter) {
    adapter_ = &adapter;
    tk_ = nullptr;
    interrupted_.clear();
    before_key_.reset();
  }
  void watch(const toolkit::Toolkit& tk) { tk_ = &tk; }

  void present(const Adapter&) override {}
  void pace(const Adapter&, int) override {}
  void close(const Adapter&, bool) override {}

  // A sound handed over (F4 on the graph) is a whole clip that never clips: mono 16-bit at a
  // rate, its largest magnitude at most 0.8 of full scale. Every other one plays (until stopped
  // or the next key), so that both the box of no sound and a change heard at once are reached.
  platform::PlayedSound play_sound(const platform::SoundClip& clip) override {
    if (clip.rate <= 0 || clip.samples.empty()) fail("a sound without samples or rate");
    for (std::int16_t sample : clip.samples)
      if (std::abs(static_cast<int>(sample)) > 26214) fail("a sound above 0.8 of full scale");
    sound_answer_ = !sound_answer_;
    sound_playing_ = sound_answer_;
    if (!sound_playing_) return {};
    return {.outcome = platform::PlayedSound::Outcome::kPlaying, .detail = {}};
  }
  void stop_sound() override { sound_playing_ = false; }
  bool sound_playing() const override { return sound_playing_; }

  std::optional<platform::KeyString> next_key(platform::Deadline deadline) override {
    if (deadline) {
      // Typed ahead: a key arrives at every other look at the keyboard.
      if (typing_ != Typing::kTypedAhead || next_ == keys_.size()) return std::nullopt;
      arrived_ = !arrived_;
      if (!arrived_) return std::nullopt;
      return keys_[next_++];
    }
    check();
    if (next_ == keys_.size()) throw platform::KeysExhausted{};
    const platform::KeyString& key = keys_[next_++];
    // F1 and F5 may open a help or about window over what is shown now, F4 the analysis window
    // of transient_analysis's results and graph; each closes onto the screen it opened over.
    const int f = platform::function_key_number(key);
    if (f == 1 || f == 4 || f == 5) {
      before_key_ = BeforeKey{static_cast<int>(tk_->windows.WinCount()), tk_->windows.current()};
      take_screen(*adapter_, before_key_screen_);
    } else {
      before_key_.reset();
    }
    return key;
  }

  std::size_t next() const { return next_; }
  std::size_t waits() const { return waits_; }
  int deepest() const { return deepest_; }
  int handler_windows() const { return handler_windows_; }
  bool main_menu_seen() const { return main_menu_seen_; }
  bool keys_left() const { return next_ < keys_.size(); }

  // The screen that the exit routine leaves: an empty line, then the credit line, in bright white
  // on black, on a cleared text screen.
  void check_exit_screen(const Adapter& adapter) const {
    const std::string_view credit = program_.credit_line;
    if (adapter.mode() != Adapter::kTextMode) fail("the program ended in graphics mode");
    for (int i = 0; i < Adapter::kPageCells; ++i) {
      const int row = platform::row_of_index(i);
      const int col = platform::col_of_index(i);
      const std::uint16_t cell = adapter.cell(i);
      const bool in_credit = row == 2 && col <= static_cast<int>(credit.size());
      const auto expected =
          static_cast<std::uint8_t>(in_credit ? credit[static_cast<std::size_t>(col - 1)] : ' ');
      if (cell != platform::make_cell(expected, 0x0F))
        fail("the program ended without the exit routine's screen (row " + std::to_string(row) +
             ", column " + std::to_string(col) + ")");
    }
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw Broken{what + ", after key " + std::to_string(next_) + " of " +
                 std::to_string(keys_.size())};
  }

 private:
  void check() {
    ++waits_;
    if (!tk_) fail("the program waits for a key before it has its toolkit");
    const Adapter& adapter = *adapter_;
    if (adapter.mode() != Adapter::kTextMode && !adapter.in_graphics_mode())
      fail("unknown screen mode");
    const int rows = adapter.in_graphics_mode() ? Adapter::kGraphicsRows : Adapter::kRows;
    if (adapter.cursor.row < 1 || adapter.cursor.row > rows || adapter.cursor.col < 1 ||
        adapter.cursor.col > Adapter::kColumns)
      fail("the cursor is off the screen");

    const float count = tk_->windows.WinCount();
    if (count != std::floor(count) || count < 0 || count > program_.deepest_window_stack)
      fail("WinCount is " + std::to_string(count));
    const int depth = static_cast<int>(count);
    if (depth > deepest_) deepest_ = depth;
    const toolkit::WindowRecord& top = tk_->windows.current();
    const bool main_menu_on_top =
        depth >= 1 && shell::IsMainMenu(program_.main_menu, tk_->menu.globals, top);
    if (main_menu_on_top) main_menu_seen_ = true;
    if (main_menu_on_top && depth != 1)
      fail("the main menu waits over " + std::to_string(depth - 1) + " windows left open");

    // A help, analysis or about window closes onto exactly the screen it opened over. It is taken
    // to have opened when F1, F4 or F5 brought one window more and changed nothing outside it. Keys
    // typed ahead may be taken by the screen below as soon as the window has closed, so typed ahead
    // this is not checked.
    while (!interrupted_.empty()) {
      const Interrupted& open = interrupted_.back();
      if (depth > open.depth &&
          same_place(tk_->windows.record(open.depth + 1), open.handler_window))
        break;  // still open, perhaps under another one
      const Interrupted done = std::move(interrupted_.back());
      interrupted_.pop_back();
      // Closed since the last wait. Only a wait on the screen it opened over shows what it left;
      // elsewhere the program has gone on without a key to other screens on purpose: a handler
      // that was pending (F10 pressed during the window's wait, say) ran as soon as the window
      // closed, or the screen below ended (the graph returns to text mode, and the main menu
      // opens).
      if (depth != done.depth || !same_place(top, done.top)) continue;
      if (!shows(adapter, done.screen))
        fail("a help, analysis or about window left the screen changed");
      ++handler_windows_;
    }
    if (before_key_ && typing_ == Typing::kWhenWaited && depth == before_key_->depth + 1 &&
        only_window_changed(before_key_screen_, adapter, top))
      interrupted_.push_back({before_key_->depth, before_key_->top, before_key_screen_, top});
    before_key_.reset();

#ifdef VALGRIND_CHECK_MEM_IS_DEFINED
    // Every cell of the page and, in graphics mode, every pixel must come from the program.
    const auto page = adapter.page();
    VALGRIND_CHECK_MEM_IS_DEFINED(page.data(), page.size_bytes());
    if (adapter.in_graphics_mode())
      VALGRIND_CHECK_MEM_IS_DEFINED(adapter.pixels().data(), adapter.pixels().size_bytes());
#endif
  }

  // Where F1, F4 or F5 was pressed (the screen is in before_key_screen_).
  struct BeforeKey {
    int depth;                  // the window stack
    toolkit::WindowRecord top;  // the window on top of it
  };
  struct Interrupted {
    int depth;                             // the window stack before the handler's window
    toolkit::WindowRecord top;             // the window it opened over
    Screen screen;                         // the screen it opened over
    toolkit::WindowRecord handler_window;  // the window itself
  };
  static bool same_place(const toolkit::WindowRecord& a, const toolkit::WindowRecord& b) {
    return a.WinRow == b.WinRow && a.WinCol == b.WinCol && a.WinRows == b.WinRows &&
           a.WinCols == b.WinCols;
  }

  const ProgramUnderTest& program_;
  const std::vector<platform::KeyString>& keys_;
  Typing typing_;
  bool arrived_ = false;
  std::vector<Interrupted> interrupted_;
  std::optional<BeforeKey> before_key_;
  Screen& before_key_screen_ = reused().before_key;
  const Adapter* adapter_ = nullptr;
  const toolkit::Toolkit* tk_ = nullptr;
  std::size_t next_ = 0;
  std::size_t waits_ = 0;
  int deepest_ = 0;
  int handler_windows_ = 0;
  bool main_menu_seen_ = false;
  bool sound_answer_ = false;
  bool sound_playing_ = false;
};

}  // namespace

CheckedRun run_checked(const programs::ProgramDescriptor& program,
                       const std::vector<platform::KeyString>& keys, Typing typing,
                       platform::Language language) {
  const auto run = program.run_watched_in;
  const ProgramUnderTest ours{
      [run, language](platform::Adapter& adapter, platform::Frontend& frontend,
                      const programs::ToolkitWatcher& watch) {
        run(language, adapter, frontend, watch);
      },
      program.table_in(language).credit_line, shell::MainMenuOf(program.table_in(language)),
      program.deepest_window_stack};
  return run_checked(ours, keys, typing);
}

CheckedRun run_checked(const ProgramUnderTest& program,
                       const std::vector<platform::KeyString>& keys, Typing typing) {
  CheckedRun result;
  CheckingFrontend frontend(program, keys, typing);
  const programs::ToolkitWatcher watch = [&](const toolkit::Toolkit& tk) { frontend.watch(tk); };
  try {
    do {
      Adapter& adapter = fresh_adapter();
      frontend.start(adapter);
      ++result.runs;
      try {
        program.run(adapter, frontend, watch);
        frontend.fail("the program returned without ending");
      } catch (const platform::ProgramEnded&) {
        frontend.check_exit_screen(adapter);
      }
    } while (frontend.keys_left());
  } catch (const platform::KeysExhausted&) {
  } catch (const Broken& broken) {
    result.failure = broken.what;
  } catch (const std::exception& error) {
    result.failure = std::string("the program failed: ") + error.what() + ", after key " +
                     std::to_string(frontend.next()) + " of " + std::to_string(keys.size());
  } catch (...) {
    result.failure = "something other than the end of the program escaped it, after key " +
                     std::to_string(frontend.next()) + " of " + std::to_string(keys.size());
  }
  if (result.failure.empty() && typing == Typing::kWhenWaited && frontend.waits() > 0 &&
      !frontend.main_menu_seen())
    result.failure = "the main menu was never recognised in " + std::to_string(frontend.waits()) +
                     " key waits: the program's description of it does not match its screen";
  result.waits = frontend.waits();
  result.deepest = frontend.deepest();
  result.handler_windows = frontend.handler_windows();
  return result;
}

}  // namespace fuzz
