// The front end's output bytes, fed to a terminal emulator (libvterm): the glyphs and colours of
// the cells it shows, the cursor, and that only changed cells are sent.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <vterm.h>

#include "platform/adapter.h"
#include "platform/blink.h"
#include "platform/cp866.h"
#include "platform/frontend_texts.h"
#include "platform/palette.h"
#include "platform/terminal/colour_map.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/screen_cells.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/terminal_frontend.h"
#include "platform/terminal/terminal_session.h"

namespace platform {
namespace {

class Emulator {
 public:
  Emulator() : vt_(vterm_new(25, 80), vterm_free) {
    vterm_set_utf8(vt_.get(), 1);
    screen_ = vterm_obtain_screen(vt_.get());
    callbacks_.settermprop = [](VTermProp prop, VTermValue* value, void* self) {
      if (prop == VTERM_PROP_CURSORVISIBLE)
        static_cast<Emulator*>(self)->cursor_visible = value->boolean;
      return 1;
    };
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
  }
  // What the emulator answers (to device attribute queries) goes to `fd`.
  void answer_to(int fd) {
    answer_fd_ = fd;
    vterm_output_set_callback(
        vt_.get(),
        [](const char* bytes, std::size_t length, void* self) {
          ssize_t written = write(static_cast<Emulator*>(self)->answer_fd_, bytes, length);
          (void)written;
        },
        this);
  }
  std::string text(int row, int col, int length) const {
    std::string out;
    for (int i = 0; i < length; ++i) {
      auto ch = cell(row, col + i).chars[0];
      out += utf8_from_unicode(ch == 0 ? U' ' : static_cast<char32_t>(ch));
    }
    return out;
  }
  void feed(const std::string& bytes) { vterm_input_write(vt_.get(), bytes.data(), bytes.size()); }
  VTermScreenCell cell(int row, int col) const {  // 1-based
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
    return cell;
  }
  std::pair<int, int> cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_.get()), &pos);
    return {pos.row + 1, pos.col + 1};
  }
  bool cursor_visible = true;

 private:
  std::unique_ptr<VTerm, void (*)(VTerm*)> vt_;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  int answer_fd_ = -1;
};

int index_of(const VTermColor& colour) {
  return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -1;
}

void put(Adapter& adapter, int row, int col, std::uint8_t code, std::uint8_t attribute) {
  adapter.set_cell(platform::cell_index(row, col), platform::make_cell(code, attribute));
}

// A page with every foreground colour on row 1 (on black) and every background on row 2.
Adapter colour_page() {
  Adapter adapter;
  for (int colour = 0; colour < 16; ++colour)
    put(adapter, 1, colour + 1, 0xDB, static_cast<std::uint8_t>(colour));
  for (int colour = 0; colour < 8; ++colour)
    put(adapter, 2, colour + 1, ' ', static_cast<std::uint8_t>(colour << 4 | 15));
  return adapter;
}

struct DepthCase {
  const char* term;
  ColourDepth depth;
  // Terminal colour index of each VGA colour 0..15, and whether the foreground is bold.
  std::array<int, 16> index;
  bool bright_bold;
};

const DepthCase kDepthCases[] = {
    {"tmux-256color",
     ColourDepth::kIndexed256,
     {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231},
     false},
    {"xterm-256color",
     ColourDepth::kRedefined,
     {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231},
     false},
    {"xterm-256color",
     ColourDepth::kSixteen,
     {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15},
     false},
    {"xterm", ColourDepth::kEightBold, {0, 4, 2, 6, 1, 5, 3, 7, 0, 4, 2, 6, 1, 5, 3, 7}, true},
};

TEST(TerminalOutput, ColoursInEveryDepth) {
  for (const DepthCase& test : kDepthCases) {
    SCOPED_TRACE(std::string(test.term) + " depth " + std::to_string(static_cast<int>(test.depth)));
    TerminalCaps caps = read_terminal_caps(test.term);
    FrameWriter writer(caps, test.depth);
    Emulator emulator;
    emulator.feed(writer.start());
    Adapter adapter = colour_page();
    emulator.feed(writer.frame(text_cells(adapter, true), 80, {}));
    for (int colour = 0; colour < 16; ++colour) {
      VTermScreenCell cell = emulator.cell(1, colour + 1);
      EXPECT_EQ(cell.chars[0], 0x2588u);
      EXPECT_EQ(index_of(cell.fg), test.index[static_cast<std::size_t>(colour)]) << colour;
      EXPECT_EQ(cell.attrs.bold != 0, test.bright_bold && colour >= 8) << colour;
    }
    for (int colour = 0; colour < 8; ++colour)
      EXPECT_EQ(index_of(emulator.cell(2, colour + 1).bg),
                test.index[static_cast<std::size_t>(colour)]);
  }
}

TEST(TerminalOutput, DirectColourGivesEveryColourAsItsRgbValue) {
  // A direct-colour terminal type (as xterm-direct, with the sub-parameters that libvterm reads):
  // values below 8 are the terminal's own colours.
  TerminalCaps caps = read_terminal_caps("xterm-256color");
  caps.set_foreground =
      "\x1b[%?%p1%{8}%<%t3%p1%d%e38;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%d%;m";
  caps.set_background =
      "\x1b[%?%p1%{8}%<%t4%p1%d%e48;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%d%;m";
  FrameWriter writer(caps, ColourDepth::kDirect);
  Emulator emulator;
  Adapter adapter = colour_page();
  emulator.feed(writer.start() + writer.frame(text_cells(adapter, true), 80, {}));
  auto rgb = [](const VTermColor& colour) -> long {
    if (!VTERM_COLOR_IS_RGB(&colour)) return -1;
    return colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue;
  };
  for (std::size_t colour = 0; colour < 16; ++colour) {
    long expected = colour == 0 ? 0x010101 : static_cast<long>(kVgaPalette[colour]);
    EXPECT_EQ(rgb(emulator.cell(1, static_cast<int>(colour) + 1).fg), expected) << colour;
    if (colour < 8) {
      EXPECT_EQ(rgb(emulator.cell(2, static_cast<int>(colour) + 1).bg), expected) << colour;
    }
  }
}

TEST(TerminalOutput, RedefinedColoursAreTheExactVgaValuesAndAreGivenBack) {
  TerminalCaps caps = read_terminal_caps("xterm-256color");
  ASSERT_EQ(choose_colour_depth(caps.colours, caps.can_redefine_colours), ColourDepth::kRedefined);
  FrameWriter writer(caps, ColourDepth::kRedefined);
  std::string start = writer.start();
  EXPECT_NE(start.find("\x1b]4;130;rgb:AA/55/00"), std::string::npos);
  EXPECT_NE(start.find("\x1b]4;248;rgb:AA/AA/AA"), std::string::npos);
  EXPECT_NE(start.find("\x1b]4;240;rgb:55/55/55"), std::string::npos);
  EXPECT_NE(writer.finish().find(caps.original_colours), std::string::npos);
  // A terminal that cannot redefine colours (tmux) keeps the nearest fixed ones.
  TerminalCaps tmux = read_terminal_caps("tmux-256color");
  EXPECT_EQ(choose_colour_depth(tmux.colours, tmux.can_redefine_colours), ColourDepth::kIndexed256);
  EXPECT_EQ(FrameWriter(tmux, ColourDepth::kIndexed256).start().find("\x1b]4;"), std::string::npos);
}

TEST(TerminalOutput, GlyphsOfTheCodePage) {
  TerminalCaps caps = read_terminal_caps("xterm-256color");
  FrameWriter writer(caps, ColourDepth::kIndexed256);
  Emulator emulator;
  Adapter adapter;
  const std::uint8_t codes[] = {0xCD, 0xB5, 0x20, 0x97, 0xE2, 0xAE, 0xF8,
                                0x01, 0x10, 0xC9, 0xDB, 0x00, 'A'};
  const char32_t glyphs[] = {U'═', U'╡', U' ', U'Ч', U'т', U'о', U'°',
                             U'☺', U'►', U'╔', U'█', U' ', U'A'};
  for (std::size_t i = 0; i < std::size(codes); ++i)
    put(adapter, 25, static_cast<int>(71 + i - 3), codes[i], 0x1F);
  emulator.feed(writer.start() + writer.frame(text_cells(adapter, true), 80, {}));
  for (std::size_t i = 0; i < std::size(codes); ++i) {
    VTermScreenCell cell = emulator.cell(25, static_cast<int>(71 + i - 3));
    EXPECT_EQ(cell.chars[0], static_cast<std::uint32_t>(glyphs[i])) << i;
  }
  // The last cell of the page is written without scrolling the screen.
  put(adapter, 1, 1, 'X', 0x07);
  put(adapter, 25, 80, 'Z', 0x07);
  emulator.feed(writer.frame(text_cells(adapter, true), 80, {}));
  EXPECT_EQ(emulator.cell(25, 80).chars[0], static_cast<std::uint32_t>('Z'));
  EXPECT_EQ(emulator.cell(1, 1).chars[0], static_cast<std::uint32_t>('X'));
}

TEST(TerminalOutput, OnlyChangedCellsAreSentAndTheCursorFollows) {
  TerminalCaps caps = read_terminal_caps("xterm-256color");
  FrameWriter writer(caps, ColourDepth::kIndexed256);
  Emulator emulator;
  Adapter adapter = colour_page();
  emulator.feed(writer.start());
  std::string first = writer.frame(text_cells(adapter, true), 80, {});
  emulator.feed(first);
  EXPECT_GT(first.size(), 2000u);
  EXPECT_EQ(writer.frame(text_cells(adapter, true), 80, {}), "");

  put(adapter, 12, 40, 0x9F, 0x4E);  // Я, yellow on red
  std::string change = writer.frame(text_cells(adapter, true), 80, {12, 41, true});
  EXPECT_LT(change.size(), 60u);  // one cell, its colours, the cursor
  emulator.feed(change);
  EXPECT_EQ(emulator.cell(12, 40).chars[0], static_cast<std::uint32_t>(U'Я'));
  EXPECT_EQ(index_of(emulator.cell(12, 40).fg), 227);
  EXPECT_EQ(index_of(emulator.cell(12, 40).bg), 124);
  EXPECT_EQ(emulator.cursor(), std::make_pair(12, 41));
  EXPECT_TRUE(emulator.cursor_visible);

  emulator.feed(writer.frame(text_cells(adapter, true), 80, {12, 41, false}));
  EXPECT_FALSE(emulator.cursor_visible);
  // After invalidate() (a resize, a resumption) the whole screen comes again.
  emulator.feed("\x1b[2J");
  writer.invalidate();
  emulator.feed(writer.frame(text_cells(adapter, true), 80, {}));
  EXPECT_EQ(emulator.cell(12, 40).chars[0], static_cast<std::uint32_t>(U'Я'));
  EXPECT_EQ(index_of(emulator.cell(1, 8).fg), 248);
}

TEST(TerminalOutput, BlinkingCharactersVanishInTheirDarkPhase) {
  TerminalCaps caps = read_terminal_caps("xterm-256color");
  FrameWriter writer(caps, ColourDepth::kIndexed256);
  Emulator emulator;
  Adapter adapter;
  put(adapter, 3, 5, 'B', 0x80 | 0x12);  // green on blue, blinking
  put(adapter, 3, 6, 'S', 0x12);
  ASSERT_TRUE(blinking_cell_shown(adapter));
  emulator.feed(writer.start() + writer.frame(text_cells(adapter, true), 80, {}));
  EXPECT_EQ(emulator.cell(3, 5).chars[0], static_cast<std::uint32_t>('B'));
  emulator.feed(writer.frame(text_cells(adapter, false), 80, {}));
  EXPECT_EQ(emulator.cell(3, 5).chars[0], static_cast<std::uint32_t>(' '));
  EXPECT_EQ(index_of(emulator.cell(3, 5).bg), 19);
  EXPECT_EQ(emulator.cell(3, 6).chars[0], static_cast<std::uint32_t>('S'));
}

TEST(TerminalOutput, LeavingATerminalWithoutASecondScreenClearsIt) {
  TerminalCaps caps = read_terminal_caps("linux");
  ASSERT_EQ(caps.exit_full_screen, "");
  FrameWriter writer(caps, ColourDepth::kEightBold);
  Emulator emulator;
  emulator.feed(writer.start() + writer.frame(text_cells(colour_page(), true), 80, {5, 7, true}));
  ASSERT_EQ(emulator.cell(1, 1).chars[0], 0x2588u);
  emulator.feed(writer.finish());
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(emulator.text(row, 1, 80), std::string(80, ' '));
  EXPECT_EQ(emulator.cursor(), std::make_pair(1, 1));  // where the credit line goes
}

// A program on a pseudo-terminal (80 x 25 unless told), its output fed to the emulator, which
// answers the front end's queries as a terminal does (unless `answers` is false: the test answers
// itself). LINES and COLUMNS are set only as told.
class PtyRun {
 public:
  using Environment = std::vector<std::pair<const char*, const char*>>;
  explicit PtyRun(const char* binary, const char* term = "xterm-256color", bool answers = true,
                  winsize size = {25, 80, 0, 0}, const Environment& environment = {}) {
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", term, 1);
      setenv("LANG", "C.UTF-8", 1);
      unsetenv("LC_ALL");
      unsetenv("LINES");
      unsetenv("COLUMNS");
      for (const auto& [name, value] : environment) setenv(name, value, 1);
      execl(binary, binary, "--frontend=terminal", "--no-animation", static_cast<char*>(nullptr));
      _exit(127);
    }
    if (answers) emulator.answer_to(master_);
  }
  ~PtyRun() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  void type(const std::string& bytes) {
    ssize_t written = write(master_, bytes.data(), bytes.size());
    (void)written;
  }
  // Feeds the program's output to the emulator until `done` holds or ten seconds have passed.
  bool pump_until(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 50) > 0) {
        char buffer[8192];
        ssize_t got = read(master_, buffer, sizeof buffer);
        if (got > 0) take(std::string(buffer, static_cast<std::size_t>(got)));
      }
      if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
      if (done()) return true;
    }
    return false;
  }
  // Feeds whatever output is still on its way.
  void drain() {
    for (pollfd fd{master_, POLLIN, 0}; poll(&fd, 1, 100) > 0;) {
      char buffer[8192];
      ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) break;
      take(std::string(buffer, static_cast<std::size_t>(got)));
    }
  }
  bool exited() const { return exited_; }
  pid_t pid() const { return pid_; }
  void resize(unsigned short rows, unsigned short columns) {
    winsize size{rows, columns, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
  }
  int exit_status() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

  Emulator emulator;
  std::string output;  // every byte the program wrote

 private:
  void take(const std::string& bytes) {
    output += bytes;
    emulator.feed(bytes);
  }

  int master_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = 0;
};

TEST(TerminalOutput, TheMainMenuOfARealRunInItsColours) {
  PtyRun run(SIGNAL_SYNTHESIS_BINARY);
  Emulator& screen = run.emulator;
  // The whole frame has arrived once the status bar, written after the menu, is there too.
  ASSERT_TRUE(run.pump_until([&] {
    return screen.text(10, 31, 19) == "═╡  Что делать ?  ╞" &&
           screen.text(25, 23, 9) == "В Ы Б О Р";
  })) << screen.text(10, 1, 80)
      << "\n"
      << screen.text(25, 1, 80);
  struct CellColours {
    int row, col, fg, bg;
  };
  const CellColours cells[] = {
      {10, 31, 231, 127},  // the menu window, bright white on magenta
      {11, 40, 16, 248},   // its highlight bar, black on light grey
      {1, 3, 34, 16},      // "F1-ПОМОЩЬ", green on black
      {1, 20, 16, 248},    // the title, black on light grey
      {25, 30, 16, 130},   // the status bar, black on brown
      {5, 5, 231, 19},     // the screen, cleared in bright white on blue
  };
  for (const CellColours& cell : cells) {
    EXPECT_EQ(index_of(screen.cell(cell.row, cell.col).fg), cell.fg) << cell.row << "," << cell.col;
    EXPECT_EQ(index_of(screen.cell(cell.row, cell.col).bg), cell.bg) << cell.row << "," << cell.col;
  }
  EXPECT_EQ(index_of(screen.cell(12, 62).bg), 16);  // the shadow
  EXPECT_EQ(screen.text(1, 1, 13), "  F1-ПОМОЩЬ  ");
  EXPECT_FALSE(screen.cursor_visible);

  run.type("\x1b[21~");  // F10
  ASSERT_TRUE(run.pump_until([&] { return run.exited(); }));
  run.drain();
  EXPECT_EQ(run.exit_status(), 0);
  // Back on the normal screen, where the credit line stays.
  bool credit_line = false;
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(screen.text(row, 20, 42).find("Что делать"), std::string::npos) << row;
    credit_line |= screen.text(row, 1, 80).find_first_not_of(' ') != std::string::npos;
  }
  EXPECT_TRUE(credit_line);
  EXPECT_TRUE(screen.cursor_visible);
}

// The first frame does not wait for the terminal's answer to the question about pictures; an
// answer that comes after it still decides how the graph is shown.
TEST(TerminalOutput, TheFirstFrameGoesOutBeforeTheTerminalSaysWhichPicturesItShows) {
  PtyRun run(SIGNAL_SYNTHESIS_BINARY, "xterm-256color", false);
  Emulator& screen = run.emulator;
  ASSERT_TRUE(run.pump_until([&] { return screen.text(25, 23, 9) == "В Ы Б О Р"; }))
      << screen.text(25, 1, 80);
  ASSERT_NE(run.output.find("\x1b[c"), std::string::npos) << "the terminal was not asked";
  run.type("\x1b[?62;4;22c");  // a VT220 with sixel graphics
  // The spectrum: the first harmonic's amplitude 100, everything else 0; then the graph.
  std::string keys = "\r100\r";
  for (int field = 2; field <= 21; ++field) keys += "\r";
  run.type(keys + "\r\x1b[B\x1b[B\r");
  // The sixel picture is a device control string.
  EXPECT_TRUE(run.pump_until([&] { return run.output.find("\x1bP") != std::string::npos; }))
      << "no sixel picture; the screen shows: " << screen.text(1, 1, 80);
}

// A locale that is set but not generated is named, with the ways to mend it, rather than "C".
TEST(TerminalOutput, ALocaleNotGeneratedIsNamedWithTheFix) {
  PtyRun run(SIGNAL_SYNTHESIS_BINARY, "xterm-256color", true, {25, 80, 0, 0},
             {{"LANG", "xx_YY.UTF-8"}});
  ASSERT_TRUE(run.pump_until([&] { return run.exited(); }));
  run.drain();
  EXPECT_EQ(run.exit_status(), 1);
  EXPECT_NE(run.output.find("\"xx_YY.UTF-8\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("locale-gen"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("LANG=C.UTF-8"), std::string::npos) << run.output;
}

// Terminal types whose entries ask for padding: the delays are not printed as text, on the
// program's screen or after it.
TEST(TerminalOutput, PaddingIsNeverPrinted) {
  for (const char* term : {"vt100", "vt102", "vt220"}) {
    PtyRun run(SIGNAL_SYNTHESIS_BINARY, term);
    Emulator& screen = run.emulator;
    ASSERT_TRUE(run.pump_until([&] { return screen.text(25, 23, 9) == "В Ы Б О Р"; }))
        << term << ": " << screen.text(25, 1, 80);
    run.type(
        "\x1b"
        "0");  // Esc 0 stands for F10
    ASSERT_TRUE(run.pump_until([&] { return run.exited(); })) << term;
    run.drain();
    EXPECT_EQ(run.exit_status(), 0) << term;
    EXPECT_EQ(run.output.find("$<"), std::string::npos)
        << term << ": " << run.output.substr(run.output.find("$<"), 20);
  }
}

// A terminal that does not know its size says 0 (serial consoles, some containers): each unknown
// dimension comes from LINES/COLUMNS, else from the terminfo entry, else is the PC's own; the
// program then runs, or tells in full what the size is.
TEST(TerminalOutput, AnUnknownSizeIsTakenFromTheEnvironmentOrTheTerminalTypeOr80By25) {
  struct SizeCase {
    const char* what;
    const char* term;
    winsize size;
    PtyRun::Environment environment;
    const char* notice;  // the too-small notice's size, or null when the program runs
  };
  const SizeCase cases[] = {
      {"from the environment",
       "xterm-256color",
       {0, 0, 0, 0},
       {{"LINES", "25"}, {"COLUMNS", "80"}},
       nullptr},
      {"rows from the environment", "xterm-256color", {0, 100, 0, 0}, {{"LINES", "30"}}, nullptr},
      {"from the entry (lines#24)", "xterm-256color", {0, 0, 0, 0}, {}, "80 × 24"},
      {"nowhere", "linux", {0, 0, 0, 0}, {}, nullptr},
      {"a real size is kept", "linux", {24, 80, 0, 0}, {{"LINES", "25"}}, "80 × 24"},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    PtyRun run(SIGNAL_SYNTHESIS_BINARY, c.term, true, c.size, c.environment);
    Emulator& screen = run.emulator;
    if (c.notice) {
      const std::string notice =
          std::string(frontend_texts(Language::kRussian).terminal_too_small) + c.notice;
      EXPECT_TRUE(run.pump_until([&] { return screen.text(1, 1, 80).find(notice) == 0; }))
          << screen.text(1, 1, 80);
      continue;
    }
    ASSERT_TRUE(run.pump_until([&] { return screen.text(25, 23, 9) == "В Ы Б О Р"; }))
        << screen.text(1, 1, 80);
    run.type("\x1b[21~");  // F10: the keys reach the program
    EXPECT_TRUE(run.pump_until([&] { return run.exited(); }));
  }
}

// Right at the start, while the terminal has not yet said which pictures it shows (this one never
// does), the program is suspended by Ctrl+Z, stopped and continued from outside, or its terminal
// is resized: the screen is taken over again and drawn whole, or fits the new size. The same in a
// terminal too small for it: its notice comes back.
TEST(TerminalOutput, ASuspensionContinueOrResizeAtTheStartIsNotLost) {
  const std::string enter = "\x1b[?1049h", leave = "\x1b[?1049l";
  struct StartCase {
    const char* what;
    winsize size;
    std::function<void(PtyRun&)> happen;
    std::vector<std::string> then;  // what the program sends next, in this order
    const char* notice;             // the too-small notice's size afterwards, or null for the menu
  };
  const StartCase cases[] = {
      {"Ctrl+Z", {25, 80, 0, 0}, [](PtyRun& run) { run.type("\x1a"); }, {leave, enter}, nullptr},
      {"stopped and continued",
       {25, 80, 0, 0},
       [](PtyRun& run) {
         kill(run.pid(), SIGSTOP);
         kill(run.pid(), SIGCONT);
       },
       {enter},
       nullptr},
      {"resized", {25, 80, 0, 0}, [](PtyRun& run) { run.resize(20, 60); }, {}, "60 × 20"},
      {"Ctrl+Z when too small",
       {20, 60, 0, 0},
       [](PtyRun& run) { run.type("\x1a"); },
       {leave, enter},
       "60 × 20"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    PtyRun run(SIGNAL_SYNTHESIS_BINARY, "xterm-256color", false, c.size);
    Emulator& screen = run.emulator;
    ASSERT_TRUE(run.pump_until([&] { return run.output.find("\x1b[c") != std::string::npos; }));
    const std::size_t before = run.output.size();
    c.happen(run);
    auto sent_in_order = [&] {
      std::size_t at = before;
      for (const std::string& part : c.then)
        if ((at = run.output.find(part, at)) == std::string::npos) return false;
      return true;
    };
    auto drawn = [&] {
      if (c.notice) {
        // The notice is wrapped to the width: its first two lines joined.
        std::string first = screen.text(1, 1, 80), second = screen.text(2, 1, 80);
        first.erase(first.find_last_not_of(' ') + 1);
        return (first + ' ' + second)
                   .find(std::string(frontend_texts(Language::kRussian).terminal_too_small) +
                         c.notice) == 0;
      }
      return screen.text(10, 31, 19) == "═╡  Что делать ?  ╞" &&
             screen.text(25, 23, 9) == "В Ы Б О Р";
    };
    EXPECT_TRUE(run.pump_until([&] { return sent_in_order() && drawn(); }))
        << screen.text(1, 1, 80) << "\n"
        << screen.text(25, 1, 80);
  }
}

// Ctrl+Z while a frame is on its way: the frame goes out whole before the full screen is left, so
// nothing of it lands on the shell's screen after the resumption.
TEST(TerminalOutput, SuspensionWaitsForTheFrameOnItsWay) {
  const std::string frame(1 << 18, 'x');  // far more than the terminal takes without reading
  int master = -1;
  winsize size{25, 80, 0, 0};
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    platform::TerminalSession session;
    session.enter_full_screen("<enter>", "<leave>");
    session.write_all(frame);
    session.write_all("<after>");
    _exit(0);
  }
  // The child is stuck in the frame's write; its process group has no job control of its own,
  // so the suspension only leaves and enters the full screen again.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(pid, SIGTSTP);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::string output;
  for (pollfd fd{master, POLLIN, 0}; poll(&fd, 1, 2000) > 0;) {
    char buffer[65536];
    ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;
    output.append(buffer, static_cast<std::size_t>(got));
    if (output.find("<after>") != std::string::npos) break;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  ASSERT_NE(output.find("<after>"), std::string::npos);
  ASSERT_NE(output.find("<leave>"), std::string::npos);
  EXPECT_GT(output.find("<leave>"), output.rfind('x')) << "the suspension cut into the frame";
}

// The program computes and polls the keyboard while the student types, and meanwhile the
// terminal is given back to it (continued after a stop) or resized: the next poll, which finds
// the keys waiting, still brings the screen back or fits it to the new size.
TEST(TerminalOutput, AContinueOrResizeDuringAComputationsPollIsNotLost) {
  struct EventCase {
    const char* what;
    std::function<void(pid_t, int)> happen;  // to the child and its terminal's master side
    std::string shown;                       // what the screen must show again afterwards
    bool key_taken;                          // the waiting key reaches the program meanwhile
  };
  const EventCase cases[] = {
      {"continued", [](pid_t pid, int) { kill(pid, SIGCONT); }, "\x1b[?1049h", true},
      {"resized",
       [](pid_t, int master) {
         winsize smaller{20, 60, 0, 0};
         ioctl(master, TIOCSWINSZ, &smaller);
       },
       "80 × 25", false},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    int master = -1;
    winsize size{25, 80, 0, 0};
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      setenv("TERM", "xterm-256color", 1);
      TerminalOptions options;
      options.graphics = platform::GraphicsProtocol::kBraille;
      auto frontend = make_terminal_frontend(options);
      Adapter adapter;
      frontend->present(adapter);
      char byte = 'r';
      if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(2);
      pollfd typed{STDIN_FILENO, POLLIN, 0};  // the key is there before the polls begin
      if (poll(&typed, 1, 5000) != 1) _exit(2);
      bool key_taken = false;
      for (int poll = 0; poll < 3; ++poll)
        key_taken |= frontend->next_key(Clock::now()) == std::optional<KeyString>("x");
      frontend->present(adapter);
      const std::string done = "<polled>";
      if (write(STDOUT_FILENO, done.data(), done.size()) < 0) _exit(2);
      frontend.reset();
      _exit(key_taken ? 0 : 3);
    }
    close(ready[1]);
    close(go[0]);
    // What the child writes, until `done` holds or the child has been quiet for `quiet`.
    auto read_while = [&](const std::function<bool(const std::string&)>& done, int quiet) {
      std::string output;
      for (pollfd fd{master, POLLIN, 0}; !done(output) && poll(&fd, 1, quiet) > 0;) {
        char buffer[65536];
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) break;
        output.append(buffer, static_cast<std::size_t>(got));
      }
      return output;
    };
    // Its first screen is out; then a key is typed and the event happens while it computes.
    char byte = 0;
    for (pollfd fd{ready[0], POLLIN, 0}; poll(&fd, 1, 0) == 0;)
      read_while([](const std::string&) { return false; }, 50);
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    read_while([](const std::string&) { return false; }, 100);
    ASSERT_EQ(write(master, "x", 1), 1);
    c.happen(pid, master);  // the signal is pending at once
    ASSERT_EQ(write(go[1], &byte, 1), 1);
    const std::string output =
        read_while([](const std::string& out) { return out.find("<polled>") != out.npos; }, 5000);
    int status = 0;
    waitpid(pid, &status, 0);
    close(master);
    close(ready[0]);
    close(go[1]);
    const std::size_t polled = output.find("<polled>");
    ASSERT_NE(polled, std::string::npos) << output;
    EXPECT_NE(output.substr(0, polled).find(c.shown), std::string::npos) << output;
    if (c.key_taken) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the key was lost";
    }
  }
}

TEST(TerminalOutput, NearestColourIndices) {
  const std::pair<std::uint32_t, int> cases[] = {{0xAA5500, 130}, {0xAAAAAA, 248}, {0x555555, 240},
                                                 {0x000000, 16},  {0xFFFFFF, 231}, {0x5555FF, 63},
                                                 {0xFFFF55, 227}, {0x808080, 244}, {0xFF0000, 196}};
  for (auto [rgb, index] : cases) EXPECT_EQ(nearest_xterm_index(rgb), index) << std::hex << rgb;
  // On 256 colours each VGA colour is shown as its nearest index.
  for (int vga = 0; vga < 16; ++vga)
    for (ColourDepth depth : {ColourDepth::kIndexed256, ColourDepth::kRedefined})
      EXPECT_EQ(terminal_colour(depth, vga),
                nearest_xterm_index(kVgaPalette[static_cast<std::size_t>(vga)]))
          << vga;
  EXPECT_EQ(nearest_vga_colour(0xA05000), 6);
  EXPECT_EQ(nearest_vga_colour(0xFFFFFF), 15);
  EXPECT_EQ(choose_colour_depth(1 << 24, false), ColourDepth::kDirect);
  EXPECT_EQ(choose_colour_depth(16, true), ColourDepth::kSixteen);
  EXPECT_EQ(choose_colour_depth(8, true), ColourDepth::kEightBold);
}

}  // namespace
}  // namespace platform
