// The console services: text output at a cursor in the current colours, cursor control, the
// keyboard with its function-key events, the graphics screen, and the end of the program.
//
// Waiting never spins: when the program polls the keyboard and no key is waiting, the console
// presents the screen and blocks in the front end until a key arrives. Function-key events are
// serviced at every poll and at every Step().
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "platform/key.h"
#include "platform/screen_description.h"

namespace toolkit {

// A rectangle of the graphics screen in pixels, its edges included.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = platform::Adapter::kGraphicsWidth - 1;
  int bottom = platform::Adapter::kGraphicsHeight - 1;
  bool operator==(const PixelRect&) const = default;
};

class Console {
 public:
  using Handler = std::function<void()>;

  Console(platform::Adapter& adapter, platform::Frontend& frontend);

  // Text output. The screen never scrolls: text past the last row goes on into text memory that is
  // not shown, while the cursor stays on the last cell. Positions off the screen given to Locate
  // are taken to its nearest edge.
  void ClearScreen();
  void SetColors(std::optional<int> fg, std::optional<int> bg = std::nullopt);
  void Locate(std::optional<int> row, std::optional<int> col = std::nullopt,
              std::optional<int> visible = std::nullopt);
  int CursorRow() const;
  int CursorCol() const;
  void WriteText(std::string_view text);
  void NewLine();
  void WriteNumber(std::string_view format, float value);
  void SetScreenMode(int mode);  // 0 or 11; other modes are refused and change nothing
  int ScreenMode() const;
  int TextFg() const;
  int TextBg() const;

  // Graphics (mode 11 only; elsewhere they draw nothing); coordinates are rounded to the nearest
  // integer, halves to even; off-screen points are clipped.
  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawLineTo(double x2, double y2);
  void SetPixel(double x, double y);
  // The graphics draw only inside `rect` (and on the screen) until the next SetClip or change of
  // mode: a line keeps the pixels it has on the whole screen, those outside are left out.
  void SetClip(const PixelRect& rect);
  const PixelRect& Clip() const { return clip_; }

  // Keyboard. A single poll with nothing waiting returns at once; the next one in a row presents
  // the screen and blocks until a press arrives. WaitKeys counts presses and services no events
  // while it waits; the events of presses during the wait are serviced once it is over.
  bool KeyWaiting();
  platform::KeyString ReadKey();
  std::string WaitKeys(int n);

  // Function-key events, keys 1 to 10.
  void BindKey(int key, Handler handler);
  void KeyOn(int key);
  void KeyOff(int key);

  // One step of a computation: takes in the keys that have arrived and services pending events.
  void Step();
  // One step of an animation that drew `cells` cells.
  void Pace(int cells);

  // The PC's return to the operating system: unwinds to the program's entry point.
  [[noreturn]] void EndProgram();

  platform::Adapter& adapter() { return adapter_; }
  platform::Frontend& frontend() { return frontend_; }
  // What the screen means in words, kept by whatever draws it (the window stack, the menu, the
  // shell's field and boxes, a graph) and handed to the front end with every settled screen.
  platform::ScreenDescription& description() { return description_; }

 private:
  // A function key's event binding. `held` while its handler runs and has not switched it off.
  struct Binding {
    Handler handler;
    bool on = false;
    bool held = false;
    bool pending = false;
  };
  // Key strings, as in the PC's buffer. The front end keeps the keys that arrive meanwhile, so a
  // full buffer only delays them.
  static constexpr std::size_t kKeyBufferSize = 15;

  int Attribute() const;
  std::uint8_t DrawingColour() const;
  void PutCharacter(std::uint8_t code);
  void ShowCursor();
  void Plot(long long x, long long y);
  void Line(long long x1, long long y1, long long x2, long long y2);

  // Hands one key press to the event mechanism or the keyboard buffer (which has room for it).
  void Accept(const platform::KeyString& key);
  // Takes in every press that has already arrived.
  void TakeArrivedKeys();
  // Presents the screen and blocks until one press arrives.
  void BlockForKey();
  void ServiceEvents();
  // What every keyboard poll does first; true when a key is waiting afterwards.
  bool Poll();

  platform::Adapter& adapter_;
  platform::Frontend& frontend_;
  int text_fg_ = 7;
  int text_bg_ = 0;
  // The write position; it may run past the last row (text goes on into memory that is not shown,
  // the screen never scrolls), while the shown cursor stays on the screen.
  long long write_row_ = 1;
  long long write_col_ = 1;
  long long last_x_ = 320;
  long long last_y_ = 240;
  PixelRect clip_;
  std::array<Binding, 10> bindings_;
  std::deque<platform::KeyString> key_buffer_;
  bool previous_poll_found_nothing_ = false;
  platform::ScreenDescription description_;
};

}  // namespace toolkit
