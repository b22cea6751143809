// The window front end under SDL's offscreen video driver: keys typed into the window, Ctrl+F5
// screenshots compared pixel for pixel with the platform's own picture, closing the window.
#include "platform/window/window_frontend.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/font.h"
#include "platform/launcher.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "synthesis/graph_drawing.h"
#include "synthesis/scale_tables.h"
#include "synthesis/synthesize.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_binary.h"
#include "toolkit/toolkit.h"

namespace platform {
namespace {

using namespace platform::literals;
namespace fs = std::filesystem;

// The scancode is looked up from the key symbol, so both describe one key, and the pressed or
// released state follows the event type. The zeroed event leaves the window id at 0.
SDL_Event key_event(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  event.key.keysym.mod = mod;
  return event;
}
// The zeroed event and the copy limited to one byte less than the buffer keep the text terminated;
// longer text would be cut, perhaps inside a UTF-8 character.
SDL_Event text_event(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}
// A key that yields no text: function keys, Enter, Esc and the shortcuts.
std::vector<SDL_Event> press(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  return {key_event(SDL_KEYDOWN, sym, mod), key_event(SDL_KEYUP, sym, mod)};
}
// The text event stands between key down and key up, where SDL reports the character of a held
// key.
std::vector<SDL_Event> type(SDL_Keycode sym, const char* utf8, Uint16 mod = KMOD_NONE) {
  return {key_event(SDL_KEYDOWN, sym, mod), text_event(utf8), key_event(SDL_KEYUP, sym, mod)};
}
// Flattens several keys into one batch, so that all of them are typed during a single wait.
std::vector<SDL_Event> join(std::initializer_list<std::vector<SDL_Event>> parts) {
  std::vector<SDL_Event> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The one window open.
SDL_Window* only_window() {
  // SDL's window ids start at 1, and windows opened by earlier tests may have used the low ones,
  // so a range is searched.
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

// The window front end with a person at the keyboard: each time the program waits for a key,
// the next batch of events is typed into the window (and the screen at that moment is kept as
// the platform renders it); with no batch left the run ends as a used-up key script does.
class TypedWindow : public Frontend {
 public:
  TypedWindow(const WindowOptions& options, std::deque<std::vector<SDL_Event>> batches)
      : window_(make_window_frontend(options)), batches_(std::move(batches)) {}

  void present(const Adapter& adapter) override {
    // Only the address is kept: the adapter must outlive the waits, and present must come before
    // the first wait without a deadline, which dereferences it. The picture is rendered from its
    // state at the wait, not from the state presented here.
    adapter_ = &adapter;
    window_->present(adapter);
  }
  std::optional<KeyString> next_key(Deadline deadline) override {
    // Calls with a deadline go straight to the window and use up no batch.
    if (!deadline) {
      if (batches_.empty()) throw KeysExhausted{};
      // Rendered before the events are pushed, so this is the screen a Ctrl+F5 in the batch should
      // capture. Nine pixels a cell make 80 columns 720 wide.
      screens.push_back(render_picture(*adapter_, {.cell_width = 9, .show_cursor = true}));
      for (SDL_Event event : batches_.front()) SDL_PushEvent(&event);
      batches_.pop_front();
    }
    // A batch may hold several keys; those not returned by this call stay for later ones. A batch
    // with no key for the program would leave this call waiting, so a shortcut is followed by an
    // ordinary key.
    return window_->next_key(deadline);
  }
  void pace(const Adapter& adapter, int cells) override { window_->pace(adapter, cells); }
  void close(const Adapter& adapter, bool ended) override { window_->close(adapter, ended); }

  std::vector<Image> screens;  // what the program showed at each wait

 private:
  std::unique_ptr<Frontend> window_;
  std::deque<std::vector<SDL_Event>> batches_;
  const Adapter* adapter_ = nullptr;
};

class WindowFrontend : public ::testing::Test {
 protected:
  // SDL reads these variables when it starts its video part, so they are set before any test opens
  // a window.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    // Keeps SDL from probing the GL drivers for the window's surface: they are unloaded again
    // with allocations of their own still held, which the leak checker would report as ours.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }
  // Each test gets its directory here and loses it in TearDown, so the counts of screenshots cover
  // that test alone.
  void SetUp() override {
    directory = test_support::scratch_path("shots");
    fs::create_directories(directory);
  }
  void TearDown() override { fs::remove_all(directory); }

  WindowOptions options() const {
    return {.program = "window_test", .animate = true, .screenshot_directory = directory};
  }
  // The directory is listed in no particular order; the tests use only the count, or the single
  // file.
  std::vector<fs::path> screenshots() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory)) found.push_back(entry.path());
    return found;
  }
  // The one screenshot taken, compared pixel for pixel with the screen the program showed.
  void ExpectScreenshotOf(const Image& screen) const {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    const auto files = screenshots();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].filename().string().starts_with("window_test-")) << files[0];
    std::optional<Image> shot = test_support::read_png(files[0].string());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, screen.width);
    ASSERT_EQ(shot->height, screen.height);
    // Differences are counted and checked once, since one failure per pixel could mean hundreds of
    // thousands of messages.
    int differing = 0;
    for (int y = 0; y < screen.height; ++y)
      for (int x = 0; x < screen.width; ++x) differing += shot->at(x, y) != screen.at(x, y);
    EXPECT_EQ(differing, 0);
  }

  std::string directory;
};

TEST_F(WindowFrontend, ScreenshotOfTheMenuIsTheVgaTextPictureWithBoxLinesJoined) {
  Adapter adapter;
  TypedWindow window(options(), {join({press(SDLK_F5, KMOD_LCTRL), press(SDLK_RETURN)})});
  toolkit::Toolkit tk(adapter, window);
  tk.console.Locate(std::nullopt, std::nullopt, 0);
  auto& menu = tk.menu.globals;
  menu.MenuItem[1] = std::string("Ввод спектра сигнала"_cp);
  menu.MenuItem[2] = std::string("Вывод результатов"_cp);
  menu.MenuItem[3] = std::string("Графики"_cp);
  menu.MenuCount = 3;
  menu.MenuTitle = std::string(" Что делать ? "_cp);
  // The frame's top is in row 8, the three items in rows 9 to 11 and its bottom in row 12. Width
  // 30 from column 25 puts the corners in columns 25 and 54, with the line between them.
  menu.MenuRow = 8;
  menu.MenuCol = 25;
  menu.MenuWidth = 30;
  menu.MenuAttr = toolkit::COLORATTR(15, 1);
  menu.MenuHiAttr = toolkit::COLORATTR(0, 3);
  menu.MenuFrame = 2;
  menu.MenuShadow = 1;
  menu.MenuExplode = 1;
  menu.MenuDefault = 1;
  tk.menu.MENUSELECT();
  EXPECT_EQ(menu.MenuChoice, 1) << "Ctrl+F5 must not reach the program";

  ASSERT_EQ(window.screens.size(), 1u);
  const Image& screen = window.screens[0];
  ASSERT_EQ(screen.width, 720);
  ExpectScreenshotOf(screen);
  // The double line of the frame's bottom (row 12, columns 26-53) runs unbroken through the
  // ninth pixel column of every cell.
  const Glyph& line_glyph = vga_font()[0xCD];
  // Finds the first scan line of the glyph with all eight pixels set, the upper stroke of the
  // double line.
  int scan_line = 0;
  while (scan_line < 16 && line_glyph[static_cast<std::size_t>(scan_line)] != 0xFF) ++scan_line;
  ASSERT_LT(scan_line, 16);
  // Row 12 has index 11, so its cell starts at y = 176. The loop covers x = 225 to 476, the cells
  // of columns 26 to 53.
  const int y = 16 * 11 + scan_line;
  for (int x = 9 * 25; x < 9 * 53; ++x)
    ASSERT_EQ(screen.at(x, y), kVgaPalette[15]) << "gap at x = " << x;
  // One scan line higher, the ninth pixel of column 26 (x = 233) must still be background colour
  // 1.
  EXPECT_EQ(screen.at(9 * 25 + 8, y - 1), kVgaPalette[1]) << "the line, not the whole cell";
}

TEST_F(WindowFrontend, ScreenshotOfTheGraphIsTheGraphicsScreen) {
  Adapter adapter;
  // Right Ctrl here, left Ctrl in the menu test: both must take the screenshot. The x then ends
  // the wait.
  TypedWindow window(options(), {join({press(SDLK_F5, KMOD_RCTRL), type(SDLK_x, "x")})});
  toolkit::Toolkit tk(adapter, window);
  synthesis::SynthesisState state;
  synthesis::FillScaleTables(state);
  state.HarmAmp(1) = 1;
  synthesis::SYNTHESIZE(state);
  synthesis::DrawGraph(tk.console, state);
  EXPECT_EQ(tk.console.WaitKeys(1), "x");
  ASSERT_EQ(window.screens.size(), 1u);
  // The graphics screen is 640 wide: the nine-pixel cells asked for at the wait widen text screens
  // only.
  ASSERT_EQ(window.screens[0].width, 640);
  ASSERT_EQ(window.screens[0].height, 480);
  ExpectScreenshotOf(window.screens[0]);
  // The curve's top at 90 degrees, as the graph is drawn.
  EXPECT_NE(window.screens[0].at(130, 30), window.screens[0].at(130, 20));
}

TEST_F(WindowFrontend, TypedKeysArriveAsKeyStringsInTheirOrder) {
  Adapter adapter;
  // The bare front end is used, since this test pushes its own events and polls for the keys.
  auto window = make_window_frontend(options());
  window->present(adapter);
  int width = 0, height = 0;
  SDL_GetWindowSize(only_window(), &width, &height);
  EXPECT_EQ(std::pair(width, height), std::pair(1280, 960)) << "2x, at least";
  for (const auto& events :
       {press(SDLK_F1), type(SDLK_SEMICOLON, "ж"), type(SDLK_a, "a", KMOD_LALT),
        press(SDLK_F5, KMOD_LCTRL), type(SDLK_8, "8"), press(SDLK_KP_8),
        type(SDLK_KP_8, "8", KMOD_NUM), press(SDLK_RETURN, KMOD_LALT), press(SDLK_ESCAPE)})
    for (SDL_Event event : events) SDL_PushEvent(&event);
  // The deadline has already passed at each call, so an empty queue gives no key and ends the loop
  // instead of blocking.
  std::vector<KeyString> keys;
  while (auto key = window->next_key(Clock::now())) keys.push_back(*key);
  // Nine keys were typed and seven arrive: Ctrl+F5 and Alt+Enter stay with the window. The
  // Cyrillic letter becomes its CP866 code 0xA6, Alt+A gives only its extended code and not the
  // text "a", and keypad 8 is the up arrow (72) without Num Lock but a digit with it.
  const std::vector<KeyString> expected = {extended_key(59),  ordinary_key(0xA6), extended_key(30),
                                           ordinary_key('8'), extended_key(72),   ordinary_key('8'),
                                           ordinary_key(27)};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(screenshots().size(), 1u);
  EXPECT_TRUE(SDL_GetWindowFlags(only_window()) & SDL_WINDOW_FULLSCREEN) << "Alt+Enter";
  // Keypad Enter with right Alt must toggle full screen too, and it also yields no key.
  for (SDL_Event event : press(SDLK_KP_ENTER, KMOD_RALT)) SDL_PushEvent(&event);
  EXPECT_EQ(window->next_key(Clock::now()), std::nullopt);
  EXPECT_FALSE(SDL_GetWindowFlags(only_window()) & SDL_WINDOW_FULLSCREEN) << "Alt+Enter again";
  window->close(adapter, false);
}

TEST_F(WindowFrontend, ClosingTheWindowEndsTheProgramLeavingNothingBehind) {
  // Both ways of closing are tried: the application's quit event and the close event of a window.
  // The window field set below matters only to the second.
  for (Uint32 how : {Uint32{SDL_QUIT}, Uint32{SDL_WINDOWEVENT}}) {
    SDL_Event close{};
    close.type = how;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    TypedWindow window(options(), {{close}});
    auto adapter = std::make_unique<Adapter>();
    testing::internal::CaptureStdout();
    RunResult result = run_program(
        [](Adapter& a, Frontend& f) {
          toolkit::Toolkit tk(a, f);
          tk.console.WriteText("menu");
          tk.console.WaitKeys(1);
          ADD_FAILURE() << "the wait went on after the window was closed";
        },
        *adapter, window);
    // Closing counts as a normal end without an error, and the "menu" text on the page is not
    // printed to the terminal.
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }
}

TEST_F(WindowFrontend, ProgramThatEndsLeavesItsTextPageInTheTerminal) {
  // With no batches, any wait for a key would throw, so the program has to end by itself.
  TypedWindow window(options(), {});
  auto adapter = std::make_unique<Adapter>();
  testing::internal::CaptureStdout();
  RunResult result = run_program(
      [](Adapter& a, Frontend& f) {
        toolkit::Toolkit tk(a, f);
        tk.console.ClearScreen();
        tk.console.WriteText("До свидания!"_cp);
        tk.console.Locate(3, 5);
        tk.console.WriteText("(c) 1994");
        tk.console.EndProgram();
      },
      *adapter, window);
  EXPECT_TRUE(result.ended);
  // Row 2 stays as an empty line and column 5 becomes four leading blanks, while blanks at line
  // ends and the unused rows below are dropped. The CP866 text comes out as UTF-8.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "До свидания!\n\n    (c) 1994\n");
}

TEST(WindowLaunch, ProgramWithoutADisplayFailsWithOneLine) {
  // The program runs as a separate process and inherits this variable, so its video start fails
  // there and not in the test.
  setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
  auto run = test_support::run_binary(SIGNAL_SYNTHESIS_BINARY, {"--frontend=window"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot open a window"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  // Removed, not put back to an earlier value; the suite above sets its own driver before its
  // tests.
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace platform
