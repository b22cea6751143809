#include "toolkit/console.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/font.h"
#include "platform/palette.h"
#include "toolkit/format_number.h"

namespace toolkit {

namespace {

using platform::Adapter;

constexpr int kGraphicsMode = Adapter::kGraphicsMode;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
// Far beyond any screen, small enough that line arithmetic on it cannot overflow.
constexpr double kCoordinateLimit = 1e9;
// A flood of presses is taken in at most this many at a time, so a poll always returns.
constexpr int kIntakeLimit = 256;
constexpr long long kRowLimit = 1'000'000;

std::optional<long long> RoundCoordinate(double value) {
  if (std::isnan(value)) return std::nullopt;
  return static_cast<long long>(
      std::nearbyint(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)));
}

}  // namespace

Console::Console(platform::Adapter& adapter, platform::Frontend& frontend)
    : adapter_(adapter), frontend_(frontend) {
  write_row_ = adapter_.cursor.row;
  write_col_ = adapter_.cursor.col;
}

// ---- Text output -------------------------------------------------------------------------------

int Console::Attribute() const {
  const int fg = text_fg_ & 31;
  return (fg & 15) | (text_bg_ & 7) << 4 | (fg & 16 ? 0x80 : 0);
}

std::uint8_t Console::DrawingColour() const {
  return text_fg_ != 0 ? 1 : 0;
}

void Console::ShowCursor() {
  const long long rows = ScreenMode() == kGraphicsMode ? Adapter::kGraphicsRows : Adapter::kRows;
  if (write_row_ > rows) {
    // Past the last row the cursor stays on the last cell of the screen.
    adapter_.cursor.row = static_cast<int>(rows);
    adapter_.cursor.col = Adapter::kColumns;
  } else {
    adapter_.cursor.row = static_cast<int>(write_row_);
    adapter_.cursor.col = static_cast<int>(write_col_);
  }
  adapter_.touch();
}

void Console::ClearScreen() {
  if (ScreenMode() == kGraphicsMode) {
    for (int y = 0; y < Adapter::kGraphicsHeight; ++y) {
      for (int x = 0; x < Adapter::kGraphicsWidth; ++x) adapter_.set_pixel(x, y, 0);
    }
  } else {
    const auto blank = platform::make_cell(' ', static_cast<std::uint8_t>(Attribute()));
    for (int cell = 0; cell < Adapter::kPageCells; ++cell) adapter_.set_cell(cell, blank);
  }
  write_row_ = 1;
  write_col_ = 1;
  ShowCursor();
}

void Console::SetColors(std::optional<int> fg, std::optional<int> bg) {
  if (fg) text_fg_ = *fg;
  if (bg) text_bg_ = *bg;
  if (bg && ScreenMode() == kGraphicsMode) {
    adapter_.set_graphics_palette({platform::kVgaPalette[static_cast<std::size_t>(text_bg_ & 15)],
                                   platform::kVgaPalette[15]});
    adapter_.touch();
  }
}

void Console::Locate(std::optional<int> row, std::optional<int> col, std::optional<int> visible) {
  const int rows = ScreenMode() == kGraphicsMode ? Adapter::kGraphicsRows : Adapter::kRows;
  // Positions off the screen are taken to its nearest edge.
  if (row) write_row_ = std::clamp(*row, 1, rows);
  if (col) write_col_ = std::clamp(*col, 1, static_cast<int>(Adapter::kColumns));
  if (visible) adapter_.cursor.visible = *visible != 0;
  ShowCursor();
}

int Console::CursorRow() const {
  return adapter_.cursor.row;
}
int Console::CursorCol() const {
  return adapter_.cursor.col;
}

void Console::PutCharacter(std::uint8_t code) {
  if (ScreenMode() == kGraphicsMode) {
    if (write_row_ <= Adapter::kGraphicsRows) {
      // A text cell wipes what was under it: glyph pixels in the drawing colour, the rest 0.
      const platform::Glyph& glyph = platform::vga_font()[code];
      const int left = static_cast<int>(write_col_ - 1) * kCellWidth;
      const int top = static_cast<int>(write_row_ - 1) * kCellHeight;
      const std::uint8_t colour = DrawingColour();
      for (int line = 0; line < kCellHeight; ++line) {
        for (int bit = 0; bit < kCellWidth; ++bit) {
          const bool set = glyph[static_cast<std::size_t>(line)] & (0x80 >> bit);
          adapter_.set_pixel(left + bit, top + line, set ? colour : 0);
        }
      }
    }
  } else {
    const long long cell = (write_row_ - 1) * Adapter::kColumns + (write_col_ - 1);
    if (cell < Adapter::kTextCells) {
      adapter_.set_cell(static_cast<int>(cell),
                        platform::make_cell(code, static_cast<std::uint8_t>(Attribute())));
    }
  }
  if (++write_col_ > Adapter::kColumns) {
    write_col_ = 1;
    write_row_ = std::min(write_row_ + 1, kRowLimit);
  }
}

void Console::WriteText(std::string_view text) {
  for (char ch : text) PutCharacter(static_cast<std::uint8_t>(ch));
  ShowCursor();
}

void Console::NewLine() {
  write_col_ = 1;
  write_row_ = std::min(write_row_ + 1, kRowLimit);
  ShowCursor();
}

void Console::WriteNumber(std::string_view format, float value) {
  WriteText(FormatNumber(format, value));
}

void Console::SetScreenMode(int mode) {
  if (mode != Adapter::kTextMode && mode != kGraphicsMode)
    return;  // the only modes the adapter offers
  adapter_.set_mode(mode);
  if (mode == kGraphicsMode) {
    adapter_.set_graphics_palette({platform::kVgaPalette[static_cast<std::size_t>(text_bg_ & 15)],
                                   platform::kVgaPalette[15]});
  }
  write_row_ = 1;
  write_col_ = 1;
  last_x_ = Adapter::kGraphicsWidth / 2;
  last_y_ = Adapter::kGraphicsHeight / 2;
  clip_ = {};
  ShowCursor();
}

int Console::ScreenMode() const {
  return adapter_.mode();
}
int Console::TextFg() const {
  return text_fg_;
}
int Console::TextBg() const {
  return text_bg_;
}

// ---- Graphics ----------------------------------------------------------------------------------

void Console::Plot(long long x, long long y) {
  if (x >= clip_.left && x <= clip_.right && y >= clip_.top && y <= clip_.bottom) {
    adapter_.set_pixel(static_cast<int>(x), static_cast<int>(y), DrawingColour());
  }
}

// The pixels of the line are those of Bresenham's: along the major axis one pixel per step, the
// minor coordinate i * minor / major rounded half up. Written in closed form, only the steps that
// fall on the screen are walked, so a line of any length costs at most one screen width.
void Console::Line(long long x1, long long y1, long long x2, long long y2) {
  const long long dx = std::llabs(x2 - x1);
  const long long dy = std::llabs(y2 - y1);
  const long long sx = x2 >= x1 ? 1 : -1;
  const long long sy = y2 >= y1 ? 1 : -1;
  const bool x_major = dx >= dy;
  const long long major = x_major ? dx : dy;
  const long long minor = x_major ? dy : dx;
  const long long start = x_major ? x1 : y1;
  const long long step = x_major ? sx : sy;
  const long long extent = x_major ? Adapter::kGraphicsWidth : Adapter::kGraphicsHeight;
  // Steps i in [0, major] whose major coordinate start + step * i lies in [0, extent).
  long long first = step > 0 ? -start : start - (extent - 1);
  long long last = step > 0 ? extent - 1 - start : start;
  first = std::max(first, 0LL);
  last = std::min(last, major);
  for (long long i = first; i <= last; ++i) {
    const long long offset = major == 0 ? 0 : (2 * minor * i + major) / (2 * major);
    if (x_major) {
      Plot(x1 + sx * i, y1 + sy * offset);
    } else {
      Plot(x1 + sx * offset, y1 + sy * i);
    }
  }
}

void Console::DrawLine(double x1, double y1, double x2, double y2) {
  if (ScreenMode() != kGraphicsMode) return;
  const auto ax = RoundCoordinate(x1), ay = RoundCoordinate(y1);
  const auto bx = RoundCoordinate(x2), by = RoundCoordinate(y2);
  if (!ax || !ay || !bx || !by) return;
  Line(*ax, *ay, *bx, *by);
  last_x_ = *bx;
  last_y_ = *by;
}

void Console::DrawLineTo(double x2, double y2) {
  if (ScreenMode() != kGraphicsMode) return;
  const auto bx = RoundCoordinate(x2), by = RoundCoordinate(y2);
  if (!bx || !by) return;
  Line(last_x_, last_y_, *bx, *by);
  last_x_ = *bx;
  last_y_ = *by;
}

void Console::SetPixel(double x, double y) {
  if (ScreenMode() != kGraphicsMode) return;
  const auto px = RoundCoordinate(x), py = RoundCoordinate(y);
  if (!px || !py) return;
  Plot(*px, *py);
  last_x_ = *px;
  last_y_ = *py;
}

void Console::SetClip(const PixelRect& rect) {
  clip_ = {std::max(rect.left, 0), std::max(rect.top, 0),
           std::min(rect.right, Adapter::kGraphicsWidth - 1),
           std::min(rect.bottom, Adapter::kGraphicsHeight - 1)};
}

// ---- Keyboard and function-key events ----------------------------------------------------------

void Console::Accept(const platform::KeyString& key) {
  const int number = platform::function_key_number(key);
  if (number >= 1 && number <= static_cast<int>(bindings_.size())) {
    Binding& binding = bindings_[static_cast<std::size_t>(number - 1)];
    if (binding.on || binding.held) {
      binding.pending = true;
      return;
    }
  }
  if (!key.empty()) key_buffer_.push_back(key);
}

void Console::TakeArrivedKeys() {
  // Keys that do not fit stay queued in the front end until the program has read some.
  for (int taken = 0; taken < kIntakeLimit && key_buffer_.size() < kKeyBufferSize; ++taken) {
    std::optional<platform::KeyString> key = frontend_.next_key(platform::Clock::now());
    if (!key) return;
    Accept(*key);
  }
}

void Console::BlockForKey() {
  frontend_.describe(description_);
  frontend_.present(adapter_);
  if (std::optional<platform::KeyString> key = frontend_.next_key(std::nullopt)) Accept(*key);
}

void Console::ServiceEvents() {
  for (Binding& binding : bindings_) {
    if (!binding.pending || !binding.on || binding.held) continue;
    binding.pending = false;
    if (!binding.handler) continue;
    // Held while the handler runs; the hold ends however the handler leaves (even by the end of
    // the program). A handler that switched its key off leaves it off.
    struct Hold {
      Binding& binding;
      explicit Hold(Binding& b) : binding(b) { binding.held = true; }
      ~Hold() { binding.held = false; }
    } hold(binding);
    Handler handler = binding.handler;  // the handler may bind its key anew while it runs
    handler();
  }
}

bool Console::Poll() {
  TakeArrivedKeys();
  ServiceEvents();
  if (key_buffer_.empty() && previous_poll_found_nothing_) {
    // The program keeps polling with nothing there: sleep until a key arrives.
    BlockForKey();
    ServiceEvents();
  }
  previous_poll_found_nothing_ = key_buffer_.empty();
  return !key_buffer_.empty();
}

bool Console::KeyWaiting() {
  return Poll();
}

platform::KeyString Console::ReadKey() {
  if (!Poll()) return {};
  platform::KeyString key = std::move(key_buffer_.front());
  key_buffer_.pop_front();
  return key;
}

std::string Console::WaitKeys(int n) {
  TakeArrivedKeys();
  std::string keys;
  for (int got = 0; got < n;) {
    if (key_buffer_.empty()) {
      BlockForKey();  // a bound function key is only marked pending here
      continue;
    }
    keys += key_buffer_.front();
    key_buffer_.pop_front();
    ++got;
  }
  previous_poll_found_nothing_ = false;
  // The wait is over: a key pressed during it runs its handler now, right after the wait, before
  // the caller goes on (closes the box that waited, for example).
  Step();
  return keys;
}

void Console::BindKey(int key, Handler handler) {
  if (key < 1 || key > static_cast<int>(bindings_.size())) return;
  bindings_[static_cast<std::size_t>(key - 1)].handler = std::move(handler);
}

void Console::KeyOn(int key) {
  if (key < 1 || key > static_cast<int>(bindings_.size())) return;
  Binding& binding = bindings_[static_cast<std::size_t>(key - 1)];
  if (!binding.held) binding.on = true;
}

void Console::KeyOff(int key) {
  if (key < 1 || key > static_cast<int>(bindings_.size())) return;
  Binding& binding = bindings_[static_cast<std::size_t>(key - 1)];
  binding.on = false;
  binding.held = false;
  binding.pending = false;
}

// ---- Steps -------------------------------------------------------------------------------------

void Console::Step() {
  TakeArrivedKeys();
  ServiceEvents();
}

void Console::Pace(int cells) {
  TakeArrivedKeys();
  if (key_buffer_.empty()) frontend_.pace(adapter_, std::max(cells, 0));
}

void Console::EndProgram() {
  throw platform::ProgramEnded{};
}

}  // namespace toolkit
