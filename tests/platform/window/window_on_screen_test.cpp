// The window on real screens: a virtual X server (Xvfb) of each size students have, with a window
// manager (openbox) that frames windows and a panel along the bottom that the window must leave
// free. The program is started as a student starts it; its window is measured through the X
// server and its picture read back from it.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/program_icon.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/window/scaled_picture.h"
#include "platform/window/window_layout.h"
#include "programs/signal_synthesis.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_binary.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPanelHeight = 30;

std::optional<std::string> find_program(const std::string& name) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::string path = std::string(dir) + "/" + name;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return std::nullopt;
}

// A child process, ended (SIGTERM, then waited for) when this goes, and by the kernel when this
// test process ends in any other way (killed for a timeout, say), so that no X server outlives it.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::vector<std::string>& environment,
        int keep_fd = -1) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ != 0) return;
    // Only calls that are safe between fork and exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(null, fd);
    if (keep_fd >= 0) dup2(keep_fd, 3);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// The environment of this process with DISPLAY set and SDL left to find its driver.
std::vector<std::string> environment_with_display(const std::string& display) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    if (text.starts_with("DISPLAY=") || text.starts_with("DBUS_SESSION_BUS_ADDRESS=") ||
        text.starts_with("SDL_VIDEODRIVER=") || text.starts_with("WAYLAND_DISPLAY="))
      continue;
    result.emplace_back(text);
  }
  result.push_back("DISPLAY=" + display);
  // No session bus for D-Bus to start through the display and leave running.
  result.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
  return result;
}

std::vector<long> cardinal_property(Display* x, Window window, const char* name) {
  Atom type;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = nullptr;
  std::vector<long> values;
  if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1 << 16, False, AnyPropertyType,
                         &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    const long* longs = reinterpret_cast<const long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

std::string utf8_property(Display* x, Window window, const char* name) {
  Atom type;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = nullptr;
  std::string text;
  if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1024, False,
                         XInternAtom(x, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 8)
    text.assign(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  return text;
}

template <typename Done>
bool wait_until(Done done, std::chrono::milliseconds limit) {
  const auto give_up = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() >= give_up) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// Xvfb of one size on a display no one else uses, openbox on it and a panel along the bottom.
class XScreen {
 public:
  XScreen(int width, int height) : width_(width), height_(height) {
    int fds[2];
    if (pipe(fds) != 0) return;
    server_.emplace(
        std::vector<std::string>{*find_program("Xvfb"), "-displayfd", "3", "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24",
                                 "-nolisten", "tcp", "-noreset"},
        environment_with_display(""), fds[1]);
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c;
    while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return;
    name_ = ":" + number;
    x_ = XOpenDisplay(name_.c_str());
    if (!x_) return;
    // A window that goes away or moves between two requests is an answer, not the end of the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    manager_.emplace(std::vector<std::string>{*find_program("openbox"), "--sm-disable"},
                     environment_with_display(name_));
    const Window root = DefaultRootWindow(x_);
    if (!wait_until(
            [&] { return !cardinal_property(x_, root, "_NET_SUPPORTING_WM_CHECK").empty(); }, 10s))
      return;
    // A panel mapped while the window manager still starts up may go unnoticed: mapped again.
    const Window panel = add_panel();
    for (int attempt = 0; attempt < 20 && !ready_; ++attempt) {
      XUnmapWindow(x_, panel);
      XMapWindow(x_, panel);
      XMoveWindow(x_, panel, 0, height_ - kPanelHeight);
      XFlush(x_);
      ready_ = wait_until(
          [&] {
            const auto area = work_area();
            return area.size() == 4 && area[3] == height_ - kPanelHeight;
          },
          500ms);
    }
  }
  ~XScreen() {
    if (x_) XCloseDisplay(x_);
  }

  bool ready() const { return ready_; }
  const std::string& name() const { return name_; }
  Display* x() const { return x_; }

  // x, y, width, height of the desktop's free area.
  std::vector<long> work_area() const {
    auto area = cardinal_property(x_, DefaultRootWindow(x_), "_NET_WORKAREA");
    if (area.size() > 4) area.resize(4);
    return area;
  }

  // The top-level window of process `pid`, once it has one.
  std::optional<Window> window_of(pid_t pid) const {
    for (long window : cardinal_property(x_, DefaultRootWindow(x_), "_NET_CLIENT_LIST")) {
      const auto owner = cardinal_property(x_, static_cast<Window>(window), "_NET_WM_PID");
      if (!owner.empty() && owner[0] == pid) return static_cast<Window>(window);
    }
    return std::nullopt;
  }

 private:
  // A dock along the bottom edge that keeps kPanelHeight pixels for itself.
  Window add_panel() {
    const Window root = DefaultRootWindow(x_);
    const Window panel = XCreateSimpleWindow(x_, root, 0, height_ - kPanelHeight,
                                             static_cast<unsigned>(width_), kPanelHeight, 0, 0, 0);
    const Atom dock = XInternAtom(x_, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(x_, panel, XInternAtom(x_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    const long strut[12] = {0, 0, 0, kPanelHeight, 0, 0, 0, 0, 0, 0, 0, width_ - 1};
    XChangeProperty(x_, panel, XInternAtom(x_, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    // Where it asked to be, as a panel is (the window manager would place it otherwise).
    XSizeHints hints{};
    hints.flags = USPosition | PPosition;
    hints.x = 0;
    hints.y = height_ - kPanelHeight;
    XSetWMNormalHints(x_, panel, &hints);
    return panel;
  }

  int width_, height_;
  std::optional<Child> server_;
  std::optional<Child> manager_;
  std::string name_;
  Display* x_ = nullptr;
  bool ready_ = false;
};

struct Geometry {
  int x = 0, y = 0, w = 0, h = 0;                 // the window's inside, on the screen
  long left = 0, right = 0, top = 0, bottom = 0;  // the window manager's frame
  bool operator==(const Geometry&) const = default;
};

Geometry geometry_of(Display* x, Window window) {
  Geometry g;
  Window root, child;
  unsigned w = 0, h = 0, border, depth;
  int local_x, local_y;
  XGetGeometry(x, window, &root, &local_x, &local_y, &w, &h, &border, &depth);
  XTranslateCoordinates(x, window, root, 0, 0, &g.x, &g.y, &child);
  g.w = static_cast<int>(w);
  g.h = static_cast<int>(h);
  const auto frame = cardinal_property(x, window, "_NET_FRAME_EXTENTS");
  if (frame.size() == 4) {
    g.left = frame[0];
    g.right = frame[1];
    g.top = frame[2];
    g.bottom = frame[3];
  }
  return g;
}

// The window's pixels as 0xRRGGBB, by rows; none while it is not on the screen whole (being
// mapped or moved).
std::vector<std::uint32_t> pixels_of(Display* x, Window window, const Geometry& g) {
  std::vector<std::uint32_t> pixels;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(x, window, &attributes) || attributes.map_state != IsViewable ||
      g.x < 0 || g.y < 0 || g.x + g.w > WidthOfScreen(attributes.screen) ||
      g.y + g.h > HeightOfScreen(attributes.screen))
    return pixels;
  XImage* image = XGetImage(x, window, 0, 0, static_cast<unsigned>(g.w), static_cast<unsigned>(g.h),
                            AllPlanes, ZPixmap);
  if (!image) return pixels;
  pixels.reserve(static_cast<std::size_t>(g.w) * static_cast<std::size_t>(g.h));
  for (int y = 0; y < g.h; ++y)
    for (int px = 0; px < g.w; ++px)
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, px, y) & 0xFFFFFF));
  XDestroyImage(image);
  return pixels;
}

bool in_palette(std::uint32_t colour) {
  return std::find(std::begin(platform::kVgaPalette), std::end(platform::kVgaPalette), colour) !=
         std::end(platform::kVgaPalette);
}

struct Screen {
  int width, height;
};

// The window's contents once it has settled: the same place and the same picture, with the
// menu's colours in it, three times over (and of `size` when one is given).
struct Shown {
  Geometry geometry;
  std::vector<std::uint32_t> pixels;
};
std::optional<Shown> settled_window(const XScreen& screen, const Child& program,
                                    std::optional<Geometry> size = std::nullopt) {
  std::optional<Window> window;
  if (!wait_until([&] { return (window = screen.window_of(program.pid())).has_value(); }, 10s))
    return std::nullopt;
  Shown last;
  int same = 0;
  const bool settled = wait_until(
      [&] {
        Shown now{geometry_of(screen.x(), *window), {}};
        now.pixels = pixels_of(screen.x(), *window, now.geometry);
        std::set<std::uint32_t> colours(now.pixels.begin(), now.pixels.end());
        const bool sized = !size || (now.geometry.w == size->w && now.geometry.h == size->h);
        same = sized && now.geometry == last.geometry && colours.size() >= 4 ? same + 1 : 0;
        last = std::move(now);
        return same >= 3;
      },
      10s);
  if (!settled) return std::nullopt;
  return last;
}

// The main menu as the program first shows it, at 9 pixels a cell.
const platform::Image& headless_menu() {
  static const platform::Image menu = [] {
    const std::string png = test_support::scratch_path("menu.png");
    test_support::run_binary(SIGNAL_SYNTHESIS_BINARY,
                             {"--frontend=headless", "--png=" + png, "--png-cell-width=9"});
    std::optional<platform::Image> image = test_support::read_png(png);
    std::filesystem::remove(png);
    return image ? *image : platform::Image{};
  }();
  return menu;
}

// How many of the window's pixels differ from the main menu scaled into the picture's area, with
// black around it.
int pixels_unlike_the_menu(const Shown& shown, platform::Aspect aspect) {
  const platform::Image& menu = headless_menu();
  if (menu.width != 720 || menu.height != 400) return -1;
  const Geometry& g = shown.geometry;
  const platform::PixelRect place =
      platform::picture_area(g.w, g.h, menu.width, menu.height, aspect);
  platform::ScaledPicture scaled;
  scaled.update(menu, place.w, place.h);
  int wrong = 0;
  for (int y = 0; y < g.h; ++y)
    for (int x = 0; x < g.w; ++x) {
      const bool inside =
          x >= place.x && x < place.x + place.w && y >= place.y && y < place.y + place.h;
      const std::uint32_t expected = inside
                                         ? scaled.pixels()[static_cast<std::size_t>(y - place.y) *
                                                               static_cast<std::size_t>(place.w) +
                                                           static_cast<std::size_t>(x - place.x)]
                                         : 0u;
      wrong += shown.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.w) +
                            static_cast<std::size_t>(x)] != expected;
    }
  return wrong;
}

std::vector<std::string> program_args(const std::string& aspect) {
  std::vector<std::string> args = {SIGNAL_SYNTHESIS_BINARY, "--frontend=window", "--no-animation"};
  if (!aspect.empty()) args.push_back("--aspect=" + aspect);
  return args;
}

class WindowOnScreen : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    if (!find_program("Xvfb") || !find_program("openbox"))
      GTEST_SKIP() << "needs Xvfb and openbox (scripts/deps installs them)";
  }
};

TEST_P(WindowOnScreen, OpensEntirelyOnTheScreenAsLargeAsItFitsAndSharp) {
  const Screen size = GetParam();
  XScreen screen(size.width, size.height);
  ASSERT_TRUE(screen.ready()) << "no X server with a window manager and a panel on "
                              << screen.name() << ", free area "
                              << testing::PrintToString(screen.work_area());
  const std::vector<long> area = screen.work_area();
  ASSERT_EQ(area.size(), 4u);
  const long free_right = area[0] + area[2], free_bottom = area[1] + area[3];

  for (const std::string aspect : {"", "square"}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) +
                 (aspect.empty() ? " at 4:3" : " with square pixels"));
    Child program(program_args(aspect), environment_with_display(screen.name()));
    const std::optional<Shown> shown = settled_window(screen, program);
    ASSERT_TRUE(shown) << "no window settled on the screen";
    const Geometry& g = shown->geometry;
    const std::string where = "window " + std::to_string(g.w) + " x " + std::to_string(g.h) +
                              " at " + std::to_string(g.x) + ", " + std::to_string(g.y) +
                              ", frame " + std::to_string(g.left) + " " + std::to_string(g.right) +
                              " " + std::to_string(g.top) + " " + std::to_string(g.bottom);
    EXPECT_GT(g.top, 0) << "framed by the window manager; " << where;

    // Entirely on the free area, frame and all.
    EXPECT_GE(g.x - g.left, area[0]) << where;
    EXPECT_GE(g.y - g.top, area[1]) << where;
    EXPECT_LE(g.x + g.w + g.right, free_right) << where;
    EXPECT_LE(g.y + g.h + g.bottom, free_bottom) << where;

    // As large as fits: one more pixel of 4:3, or one more whole multiple, would not.
    const long room_w = area[2] - g.left - g.right, room_h = area[3] - g.top - g.bottom;
    if (aspect.empty()) {
      EXPECT_LE(std::abs(3 * g.w - 4 * g.h), 4) << "4:3; " << where;
      EXPECT_TRUE(g.w + 2 > room_w || g.h + 2 > room_h) << where;
    } else {
      const int scale = g.w / 720;
      EXPECT_GE(scale, 1) << where;
      EXPECT_EQ(g.w, 720 * scale) << where;
      EXPECT_EQ(g.h, 480 * scale) << where;
      EXPECT_TRUE(720 * (scale + 1) > room_w || 480 * (scale + 1) > room_h) << where;
    }

    // The picture: the main menu as the headless front end draws it, scaled sharply into its
    // area (whole blocks with at most a one-pixel blended edge between the picture's pixels, as
    // scaled_picture_test shows), black around it; with square pixels the 16 colours alone.
    const auto aspect_shown =
        aspect.empty() ? platform::Aspect::kFourThree : platform::Aspect::kSquare;
    EXPECT_EQ(pixels_unlike_the_menu(*shown, aspect_shown), 0) << where;
    if (!aspect.empty()) {
      EXPECT_TRUE(std::all_of(shown->pixels.begin(), shown->pixels.end(), in_palette)) << where;
    }
  }
}

// A window made smaller, then full screen (asked of the window manager as a desktop's button
// would): each time the picture is the best fit again, in full screen the whole height.
TEST(WindowOnAScreen, FitsThePictureAgainWhenResizedAndInFullScreen) {
  if (!find_program("Xvfb") || !find_program("openbox"))
    GTEST_SKIP() << "needs Xvfb and openbox (scripts/deps installs them)";
  XScreen screen(1366, 768);
  ASSERT_TRUE(screen.ready());
  Child program(program_args(""), environment_with_display(screen.name()));
  std::optional<Shown> shown = settled_window(screen, program);
  ASSERT_TRUE(shown);
  const Window window = *screen.window_of(program.pid());

  XResizeWindow(screen.x(), window, 500, 600);
  XFlush(screen.x());
  shown = settled_window(screen, program, Geometry{.w = 500, .h = 600});
  ASSERT_TRUE(shown) << "not resized";
  EXPECT_EQ(pixels_unlike_the_menu(*shown, platform::Aspect::kFourThree), 0);

  XEvent full{};
  full.xclient.type = ClientMessage;
  full.xclient.window = window;
  full.xclient.message_type = XInternAtom(screen.x(), "_NET_WM_STATE", False);
  full.xclient.format = 32;
  full.xclient.data.l[0] = 1;  // add
  full.xclient.data.l[1] =
      static_cast<long>(XInternAtom(screen.x(), "_NET_WM_STATE_FULLSCREEN", False));
  full.xclient.data.l[3] = 1;  // from an application
  XSendEvent(screen.x(), DefaultRootWindow(screen.x()), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &full);
  XFlush(screen.x());
  shown = settled_window(screen, program, Geometry{.w = 1366, .h = 768});
  ASSERT_TRUE(shown) << "not in full screen";
  EXPECT_EQ(pixels_unlike_the_menu(*shown, platform::Aspect::kFourThree), 0);
  EXPECT_EQ(platform::picture_area(1366, 768, 720, 400, platform::Aspect::kFourThree).h, 768);
}

// The window is titled with the program's name as its title bar says it, in the language of the
// run, and has the icon its installation has.
TEST(WindowOnAScreen, NamedAsItsTitleBarSaysWithTheInstalledIcon) {
  if (!find_program("Xvfb") || !find_program("openbox"))
    GTEST_SKIP() << "needs Xvfb and openbox (scripts/deps installs them)";
  XScreen screen(1024, 768);
  ASSERT_TRUE(screen.ready());
  const platform::Image icon =
      platform::icon_from(platform::first_screen(programs::run_signal_synthesis), 64);
  for (const auto& [lang, title] :
       {std::pair{"--lang=ru", "Синтез несинусоидальных сигналов"},
        std::pair{"--lang=en", "Synthesis of non-sinusoidal signals"}}) {
    std::vector<std::string> args = program_args("");
    args.push_back(lang);
    Child program(args, environment_with_display(screen.name()));
    std::optional<Window> window;
    ASSERT_TRUE(
        wait_until([&] { return (window = screen.window_of(program.pid())).has_value(); }, 10s));
    EXPECT_EQ(utf8_property(screen.x(), *window, "_NET_WM_NAME"), title) << lang;
    const std::vector<long> shown = cardinal_property(screen.x(), *window, "_NET_WM_ICON");
    ASSERT_GE(shown.size(), 2u) << "no icon";
    ASSERT_EQ(shown[0], icon.width);
    ASSERT_EQ(shown[1], icon.height);
    ASSERT_EQ(shown.size(), 2 + icon.rgb.size());
    int wrong = 0;
    for (std::size_t i = 0; i < icon.rgb.size(); ++i)
      wrong +=
          (static_cast<std::uint32_t>(shown[2 + i]) & 0xFFFFFFFF) != (0xFF000000 | icon.rgb[i]);
    EXPECT_EQ(wrong, 0) << "the icon's pixels, opaque";
  }
}

INSTANTIATE_TEST_SUITE_P(StudentsScreens, WindowOnScreen,
                         ::testing::Values(Screen{1024, 768}, Screen{1366, 768}, Screen{1920, 1080},
                                           Screen{3840, 2160}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
