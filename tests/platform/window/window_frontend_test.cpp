// The window front end under SDL's offscreen video driver: keys typed into the window, Ctrl+F5
// screenshots compared pixel for pixel with the platform's own picture, closing the window.
#include "platform/window/window_frontend.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/cp866.h"
#include "platform/font.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/program.h"
#include "platform/window/scaled_picture.h"
#include "platform/window/sdl_video.h"
#include "platform/window/window_layout.h"
#include "programs/signal_synthesis.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_binary.h"
#include "toolkit/toolkit.h"

namespace platform {
namespace {

using namespace platform::literals;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

SDL_Event key_event(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  event.key.keysym.mod = mod;
  return event;
}
SDL_Event text_event(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}
std::vector<SDL_Event> press(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  return {key_event(SDL_KEYDOWN, sym, mod), key_event(SDL_KEYUP, sym, mod)};
}
std::vector<SDL_Event> type(SDL_Keycode sym, const char* utf8, Uint16 mod = KMOD_NONE) {
  return {key_event(SDL_KEYDOWN, sym, mod), text_event(utf8), key_event(SDL_KEYUP, sym, mod)};
}
std::vector<SDL_Event> join(std::initializer_list<std::vector<SDL_Event>> parts) {
  std::vector<SDL_Event> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The one window open.
SDL_Window* only_window() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

bool is_screenshot_key(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F5 &&
         (event.key.keysym.mod & KMOD_CTRL);
}

// The window front end with a person at the keyboard: each time the program waits for a key,
// the next batch of events is typed into the window; with no batch left the run ends as a used-up
// key script does. Where a batch asks for a screenshot, the screen at that moment is kept as the
// platform renders it, with the text page it shows.
class TypedWindow : public Frontend {
 public:
  struct Shot {
    Image screen;
    std::vector<std::uint16_t> page;
  };
  // What the window showed while the program waited in the graphics mode, and the picture of
  // the graph that it was showing.
  struct View {
    Image picture;
    Image window;
  };

  TypedWindow(const WindowOptions& options, std::deque<std::vector<SDL_Event>> batches)
      : window_(make_window_frontend(options)), batches_(std::move(batches)) {}

  void present(const Adapter& adapter) override {
    adapter_ = &adapter;
    window_->present(adapter);
  }
  std::optional<KeyString> next_key(Deadline deadline) override {
    if (!deadline) {
      if (look_at_graphs && adapter_->in_graphics_mode()) views.push_back(view());
      if (batches_.empty()) throw KeysExhausted{};
      if (batches_.size() == resize.left)
        SDL_SetWindowSize(only_window(), resize.size.w, resize.size.h);
      const std::vector<SDL_Event>& batch = batches_.front();
      if (std::any_of(batch.begin(), batch.end(), is_screenshot_key))
        shots.push_back({render_picture(*adapter_, {.cell_width = 9, .show_cursor = true}),
                         {adapter_->page().begin(), adapter_->page().end()}});
      for (SDL_Event event : batch) SDL_PushEvent(&event);
      batches_.pop_front();
    }
    return window_->next_key(deadline);
  }
  void pace(const Adapter& adapter, int cells) override { window_->pace(adapter, cells); }
  void close(const Adapter& adapter, bool ended) override { window_->close(adapter, ended); }

  std::vector<Shot> shots;  // what the program showed where a screenshot was asked for
  bool look_at_graphs = false;
  std::vector<View> views;
  struct {
    std::size_t left = 0;  // when this many batches are left, the window is resized
    PixelSize size;
  } resize;

 private:
  View view() const {
    SDL_Renderer* renderer = SDL_GetRenderer(only_window());
    Image window;
    SDL_GetRendererOutputSize(renderer, &window.width, &window.height);
    window.rgb.resize(static_cast<std::size_t>(window.width) *
                      static_cast<std::size_t>(window.height));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, window.rgb.data(),
                         window.width * 4);
    for (std::uint32_t& pixel : window.rgb) pixel &= 0xFFFFFF;
    return {render_picture(*adapter_, {.cell_width = 9}), std::move(window)};
  }

  std::unique_ptr<Frontend> window_;
  std::deque<std::vector<SDL_Event>> batches_;
  const Adapter* adapter_ = nullptr;
};

class WindowFrontend : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    // Keeps SDL from probing the GL drivers for the window's surface: they are unloaded again
    // with allocations of their own still held, which the leak checker would report as ours.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }
  void SetUp() override {
    directory = test_support::scratch_path("shots");
    fs::create_directories(directory);
  }
  void TearDown() override { fs::remove_all(directory); }

  WindowOptions options() const {
    return {.program = "window_test",
            .title = "Окно проверки",
            .aspect = Aspect::kFourThree,
            .animate = true,
            .screenshot_directory = directory};
  }
  std::vector<fs::path> screenshots() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory)) found.push_back(entry.path());
    return found;
  }
  // Every screenshot taken is, pixel for pixel, one of the screens shown, and every screen has
  // its screenshot.
  void ExpectScreenshotsOf(const std::vector<TypedWindow::Shot>& shots) const {
    const auto files = screenshots();
    ASSERT_EQ(files.size(), shots.size());
    std::vector<bool> matched(shots.size(), false);
    for (const fs::path& file : files) {
      EXPECT_TRUE(file.filename().string().starts_with("window_test-")) << file;
      std::optional<Image> shot = test_support::read_png(file.string());
      ASSERT_TRUE(shot) << file;
      bool found = false;
      for (std::size_t i = 0; i < shots.size() && !found; ++i)
        if (!matched[i] && shot->width == shots[i].screen.width &&
            shot->height == shots[i].screen.height && shot->rgb == shots[i].screen.rgb)
          matched[i] = found = true;
      EXPECT_TRUE(found) << file << " is none of the screens shown";
    }
  }

  std::string directory;
};

// From signal_synthesis's main menu to its graph of harmonic 1 of amplitude 1; `first` goes with
// the first key.
std::deque<std::vector<SDL_Event>> keys_to_the_graph(const std::vector<SDL_Event>& first = {}) {
  std::deque<std::vector<SDL_Event>> batches;
  batches.push_back(join({first, press(SDLK_RETURN)}));  // the spectrum input
  batches.push_back(type(SDLK_1, "1"));
  for (int cell = 0; cell < 21; ++cell) batches.push_back(press(SDLK_RETURN));
  batches.push_back(press(SDLK_RETURN));  // the data accepted
  batches.push_back(press(SDLK_DOWN));
  batches.push_back(press(SDLK_DOWN));
  batches.push_back(press(SDLK_RETURN));  // the graph
  return batches;
}

// A run of signal_synthesis in the window: the main menu, the spectrum with harmonic 1 of
// amplitude 1, the graph, and F10 back in the main menu; a screenshot on the menu and the graph.
TEST_F(WindowFrontend, RunOfTheProgramWithScreenshotsOfTheMainMenuAndTheGraph) {
  const auto screenshot = press(SDLK_F5, KMOD_LCTRL);
  std::deque<std::vector<SDL_Event>> batches = keys_to_the_graph(screenshot);
  batches.push_back(join({screenshot, type(SDLK_x, "x")}));  // back to the menu
  batches.push_back(press(SDLK_F10));                        // the exit routine
  TypedWindow window(options(), batches);
  auto adapter = std::make_unique<Adapter>();
  testing::internal::CaptureStdout();
  const RunResult result = run_program(programs::run_signal_synthesis, *adapter, window);
  const std::string credit = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(result.ended) << result.error;
  EXPECT_NE(credit, "") << "the credit line stays in the terminal";
  ASSERT_EQ(window.shots.size(), 2u);
  ExpectScreenshotsOf(window.shots);

  // The main menu: 720 x 400, and the double line of its frame runs unbroken through the ninth
  // pixel column of every cell.
  const TypedWindow::Shot& menu = window.shots[0];
  ASSERT_EQ(menu.screen.width, 720);
  ASSERT_EQ(menu.screen.height, 400);
  int line_row = 0, line_col = 0, line_length = 0;
  for (int row = 1; row <= Adapter::kRows && line_length < 10; ++row)
    for (int col = 1, run = 0; col <= Adapter::kColumns; ++col) {
      run = platform::cell_code(
                menu.page[static_cast<std::size_t>(platform::cell_index(row, col))]) == 0xCD
                ? run + 1
                : 0;
      if (run > line_length)
        std::tie(line_row, line_col, line_length) = std::tuple(row, col - run + 1, run);
    }
  ASSERT_GE(line_length, 10) << "no frame line on the main menu";
  const Glyph& line_glyph = vga_font()[0xCD];
  int scan_line = 0;
  while (scan_line < 16 && line_glyph[static_cast<std::size_t>(scan_line)] != 0xFF) ++scan_line;
  ASSERT_LT(scan_line, 16);
  const std::uint16_t cell =
      menu.page[static_cast<std::size_t>(platform::cell_index(line_row, line_col))];
  const std::uint32_t foreground = kVgaPalette[static_cast<std::size_t>(
      platform::foreground_of(platform::cell_attribute(cell)))];
  const int y = 16 * (line_row - 1) + scan_line;
  for (int x = 9 * (line_col - 1); x < 9 * (line_col - 1 + line_length); ++x)
    ASSERT_EQ(menu.screen.at(x, y), foreground) << "gap at x = " << x;

  // The graph: 640 x 480, the curve at the top of its first half-wave (90 degrees).
  const TypedWindow::Shot& graph = window.shots[1];
  ASSERT_EQ(graph.screen.width, 640);
  ASSERT_EQ(graph.screen.height, 480);
  EXPECT_NE(graph.screen.at(130, 30), graph.screen.at(130, 20));
}

// The exploration of the graph steps the curve key by key; the window draws again only what
// changed, and shows at every step what the picture scaled afresh into a black window shows: in
// the window, through full screen and back, and in a window of another shape.
TEST_F(WindowFrontend, EachStepOfTheGraphsExplorationShowsThePictureAsScaledAfresh) {
  std::deque<std::vector<SDL_Event>> batches = keys_to_the_graph();
  batches.push_back(press(SDLK_F3));
  // Full screen is the window's own command, no key: a key goes with it. Full screen and back
  // keep the window's size here, but not what it showed.
  const auto full_screen = press(SDLK_RETURN, KMOD_LALT);
  for (SDL_Keycode key : {SDLK_UP, SDLK_UP}) batches.push_back(press(key));
  batches.push_back(join({full_screen, press(SDLK_DOWN)}));
  batches.push_back(press(SDLK_DOWN));
  batches.push_back(join({full_screen, press(SDLK_UP)}));
  const std::size_t resized = batches.size();  // the picture off the window's left edge
  for (SDL_Keycode key : {SDLK_RIGHT, SDLK_UP, SDLK_UP}) batches.push_back(press(key));
  TypedWindow window(options(), batches);
  window.look_at_graphs = true;
  window.resize = {batches.size() - resized, {1001, 601}};
  auto adapter = std::make_unique<Adapter>();
  run_program(programs::run_signal_synthesis, *adapter, window);
  ASSERT_GE(window.views.size(), 10u);
  int steps = 0;
  for (std::size_t v = 0; v < window.views.size(); ++v) {
    const TypedWindow::View& view = window.views[v];
    if (v > 0) steps += view.picture.rgb != window.views[v - 1].picture.rgb;
    const PixelRect area = picture_area(view.window.width, view.window.height, view.picture.width,
                                        view.picture.height, Aspect::kFourThree);
    ScaledPicture scaled;
    scaled.update(view.picture, area.w, area.h);
    int wrong = 0;
    for (int y = 0; y < view.window.height; ++y)
      for (int x = 0; x < view.window.width; ++x) {
        const bool inside =
            x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
        const std::uint32_t expected =
            inside ? scaled.pixels()[static_cast<std::size_t>((y - area.y) * area.w + x - area.x)]
                   : 0;
        wrong += view.window.at(x, y) != expected;
      }
    EXPECT_EQ(wrong, 0) << "view " << v << ", " << view.window.width << " x " << view.window.height;
  }
  EXPECT_GE(steps, 6) << "the keys stepped the curve";
}

TEST_F(WindowFrontend, TypedKeysArriveAsKeyStringsInTheirOrder) {
  Adapter adapter;
  auto window = make_window_frontend(options());
  window->present(adapter);
  int width = 0, height = 0;
  SDL_GetWindowSize(only_window(), &width, &height);
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  EXPECT_EQ(PixelSize(width, height), window_size({usable.w, usable.h}, Aspect::kFourThree))
      << "as large as the screen allows";
  EXPECT_STREQ(SDL_GetWindowTitle(only_window()), "Окно проверки");
  for (const auto& events :
       {press(SDLK_F1), type(SDLK_SEMICOLON, "ж"), type(SDLK_a, "a", KMOD_LALT),
        press(SDLK_F5, KMOD_LCTRL), type(SDLK_8, "8"), press(SDLK_KP_8),
        type(SDLK_KP_8, "8", KMOD_NUM), press(SDLK_RETURN, KMOD_LALT), press(SDLK_ESCAPE)})
    for (SDL_Event event : events) SDL_PushEvent(&event);
  std::vector<KeyString> keys;
  while (auto key = window->next_key(Clock::now())) keys.push_back(*key);
  const std::vector<KeyString> expected = {extended_key(59),  ordinary_key(0xA6), extended_key(30),
                                           ordinary_key('8'), extended_key(72),   ordinary_key('8'),
                                           ordinary_key(27)};
  EXPECT_EQ(keys, expected);
  ASSERT_EQ(screenshots().size(), 1u);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(only_window())),
            "Снимок экрана сохранён: " + screenshots()[0].string());
  EXPECT_TRUE(SDL_GetWindowFlags(only_window()) & SDL_WINDOW_FULLSCREEN) << "Alt+Enter";
  for (SDL_Event event : press(SDLK_KP_ENTER, KMOD_RALT)) SDL_PushEvent(&event);
  EXPECT_EQ(window->next_key(Clock::now()), std::nullopt);
  EXPECT_FALSE(SDL_GetWindowFlags(only_window()) & SDL_WINDOW_FULLSCREEN) << "Alt+Enter again";
  window->close(adapter, false);
}

// A paste arrives as text events far faster than a program reads; every key of it is kept.
TEST_F(WindowFrontend, APasteKeepsEveryKey) {
  Adapter adapter;
  auto window = make_window_frontend(options());
  window->present(adapter);
  std::string text;
  for (int i = 0; i < 15; ++i) text += "1+";
  for (int event = 0; event < 200; ++event) {
    SDL_Event paste = text_event(text.c_str());
    SDL_PushEvent(&paste);
  }
  std::string keys;
  while (auto key = window->next_key(Clock::now())) keys += *key;
  std::string expected;
  for (int event = 0; event < 200; ++event) expected += text;
  EXPECT_EQ(keys.size(), expected.size());
  EXPECT_EQ(keys, expected);
  window->close(adapter, false);
}

TEST_F(WindowFrontend, ClosingTheWindowEndsTheProgramLeavingNothingBehind) {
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
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }
}

TEST_F(WindowFrontend, ProgramThatEndsLeavesItsTextPageInTheTerminal) {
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
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "До свидания!\n\n    (c) 1994\n");
}

// The colours of the bottom `rows` rows of what the window shows.
std::set<std::uint32_t> colours_at_the_bottom(int rows) {
  SDL_Renderer* renderer = SDL_GetRenderer(only_window());
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), width * 4);
  std::set<std::uint32_t> colours;
  for (std::size_t i = static_cast<std::size_t>(height - rows) * static_cast<std::size_t>(width);
       i < pixels.size(); ++i)
    colours.insert(pixels[i] & 0xFFFFFF);
  return colours;
}

TEST_F(WindowFrontend, ScreenshotThatCannotBeSavedSaysWhyForTwoSecondsInTheTitleBarOrInFullScreen) {
  // A directory the program may not write in (root may write in any other).
  const std::string closed = geteuid() == 0 ? "/sys" : directory + "/closed";
  if (closed != "/sys") {
    fs::create_directory(closed);
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
  }
  WindowOptions shut = options();
  shut.screenshot_directory = closed;
  Adapter adapter;  // a black screen
  auto window = make_window_frontend(shut);
  window->present(adapter);
  for (SDL_Event event : join({press(SDLK_RETURN, KMOD_LALT), press(SDLK_F5, KMOD_RCTRL)}))
    SDL_PushEvent(&event);
  testing::internal::CaptureStderr();
  EXPECT_EQ(window->next_key(Clock::now() + 50ms), std::nullopt);  // the program waits
  const std::string said = testing::internal::GetCapturedStderr();
  // In the language of the run, the reason too.
  const std::string notice = SDL_GetWindowTitle(only_window());
  EXPECT_TRUE(notice.starts_with("Снимок экрана не сохранён: не удалось записать " + closed +
                                 "/window_test-"))
      << notice;
  EXPECT_TRUE(notice.ends_with(".png: доступ запрещён")) << notice;
  EXPECT_EQ(said, "window_test: " + notice + "\n");
  // Full screen has no title bar: the notice is over the bottom of the picture, white on blue.
  ASSERT_TRUE(SDL_GetWindowFlags(only_window()) & SDL_WINDOW_FULLSCREEN);
  const std::set<std::uint32_t> shown = colours_at_the_bottom(8);
  EXPECT_TRUE(shown.contains(kVgaPalette[1]) && shown.contains(kVgaPalette[15]))
      << testing::PrintToString(shown);

  EXPECT_EQ(window->next_key(Clock::now() + 2100ms), std::nullopt);
  EXPECT_STREQ(SDL_GetWindowTitle(only_window()), "Окно проверки") << "the notice is gone";
  EXPECT_EQ(colours_at_the_bottom(8), std::set<std::uint32_t>{0u}) << "the notice is gone";
  window->close(adapter, false);
  if (closed != "/sys") fs::permissions(closed, fs::perms::owner_all);
}

// A window started from a desktop menu has no current directory a person sees: the notice names
// the picture by its whole path.
TEST_F(WindowFrontend, ScreenshotIntoTheCurrentDirectoryIsNamedByItsWholePath) {
  const fs::path before = fs::current_path();
  fs::current_path(directory);
  WindowOptions here = options();
  here.screenshot_directory = ".";
  Adapter adapter;
  auto window = make_window_frontend(here);
  window->present(adapter);
  for (SDL_Event event : press(SDLK_F5, KMOD_LCTRL)) SDL_PushEvent(&event);
  testing::internal::CaptureStderr();
  EXPECT_EQ(window->next_key(Clock::now()), std::nullopt);
  const std::string said = testing::internal::GetCapturedStderr();
  fs::current_path(before);
  ASSERT_EQ(screenshots().size(), 1u);
  const std::string notice = "Снимок экрана сохранён: " +
                             (fs::canonical(directory) / screenshots()[0].filename()).string();
  EXPECT_EQ(SDL_GetWindowTitle(only_window()), notice);
  EXPECT_EQ(said, "window_test: " + notice + "\n");
  window->close(adapter, false);
}

// Without a display the window front end says so at once instead of running where nobody sees
// it; a driver the user names is used as it stands.
TEST(WindowLaunch, ProgramWithoutADisplayFailsAtOnceWithOneLine) {
  struct Case {
    const char* display;       // DISPLAY, or null for none
    const char* video_driver;  // SDL_VIDEODRIVER, or null for none
  };
  const char* kept_display = std::getenv("DISPLAY");
  const std::string display_before = kept_display ? kept_display : "";
  unsetenv("WAYLAND_DISPLAY");
  // Without a session bus, D-Bus would start one through the X display named, and keep a buffer
  // of its own from it that the leak checker reports.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  for (const Case c : {Case{nullptr, nullptr}, Case{":4711", nullptr}, Case{nullptr, "x11"},
                       Case{nullptr, "no_such_driver"}}) {
    const std::string what = std::string("DISPLAY=") + (c.display ? c.display : "(none)") +
                             " SDL_VIDEODRIVER=" + (c.video_driver ? c.video_driver : "(none)");
    c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
    c.video_driver ? setenv("SDL_VIDEODRIVER", c.video_driver, 1) : unsetenv("SDL_VIDEODRIVER");
    const auto start = std::chrono::steady_clock::now();
    auto run = test_support::run_binary(SIGNAL_SYNTHESIS_BINARY, {"--frontend=window"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << what;
    EXPECT_EQ(run.status, 1) << what;
    EXPECT_TRUE(run.err.starts_with("signal_synthesis: окно открыть негде: ")) << what << run.err;
    EXPECT_NE(run.err.find("--frontend=terminal"), std::string::npos) << what << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << what << run.err;
  }
  unsetenv("SDL_VIDEODRIVER");
  if (kept_display) setenv("DISPLAY", display_before.c_str(), 1);
}

TEST(WindowLaunch, OnlyDriversThatShowAWindowAreTried) {
  const std::vector<std::string> sdl = {"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};
  EXPECT_EQ(shown_video_drivers(sdl, true), "x11,wayland,KMSDRM");
  EXPECT_EQ(shown_video_drivers(sdl, false), "x11,KMSDRM");
  EXPECT_EQ(shown_video_drivers({"Offscreen", "DUMMY"}, true), "");
}

}  // namespace
}  // namespace platform
