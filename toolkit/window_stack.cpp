#include "toolkit/window_stack.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "platform/adapter.h"
#include "platform/cp866.h"
#include "platform/screen_text.h"

namespace toolkit {

using namespace platform::literals;

namespace {

constexpr int kBlank = 32;
constexpr int kShadowAttr = 0;

// Corners and lines of the frame styles 1 to 5, in drawing order: top-left, top line, top-right,
// left side, right side, bottom-left, bottom line, bottom-right.
struct FrameChars {
  std::uint8_t top_left, top, top_right, left, right, bottom_left, bottom, bottom_right;
};
constexpr std::array<FrameChars, 5> kFrames{{
    {218, 196, 191, 179, 179, 192, 196, 217},
    {201, 205, 187, 186, 186, 200, 205, 188},
    {214, 196, 183, 186, 186, 211, 196, 189},
    {213, 205, 184, 179, 179, 212, 205, 190},
    {17, 205, 187, 186, 186, 200, 205, 188},
}};

// The rectangle a window saves: the window itself and its shadow.
struct Rect {
  int row, col, rows, cols;
  int cells() const { return rows * cols; }
};

Rect saved_rect(int row, int col, int rows, int cols, int shadow) {
  switch (shadow) {
    case 1:
      return {row, col - 2, rows + 1, cols + 2};
    case 2:
      return {row, col, rows + 1, cols + 2};
    default:
      return {row, col, rows, cols};
  }
}

bool on_screen(const Rect& rect) {
  return rect.rows >= 1 && rect.cols >= 1 && rect.row >= 1 && rect.col >= 1 &&
         rect.row + rect.rows - 1 <= platform::Adapter::kRows &&
         rect.col + rect.cols - 1 <= platform::Adapter::kColumns;
}

// The arguments are 16-bit quantities on the PC; anything wider is off the screen anyway, and is
// rejected before any arithmetic on it.
bool sixteen_bit(int row, int col, int rows, int cols) {
  constexpr int kLimit = 1 << 15;
  for (int value : {row, col, rows, cols})
    if (value < -kLimit || value >= kLimit) return false;
  return true;
}

// Whether a window and its shadow lie inside the screen.
bool fits_on_screen(int row, int col, int rows, int cols, int shadow) {
  return sixteen_bit(row, col, rows, cols) && rows >= 1 && cols >= 1 &&
         on_screen(saved_rect(row, col, rows, cols, shadow));
}

}  // namespace

void WindowStack::MAKEWINDOW(int row, int col, int rows, int cols, int attr, int frame, int shadow,
                             int growth) {
  const int n = static_cast<int>(win_count_) + 1;
  win_count_ = static_cast<float>(n);
  if (n <= MAXWIN) titles_[static_cast<std::size_t>(n)].clear();
  DescribeTop();
  if (n > MAXWIN) return;  // above the table: refused, nothing to record

  WindowRecord& window = records_[static_cast<std::size_t>(n)];
  window.WinRow = row;
  window.WinCol = col;
  window.WinRows = rows;
  window.WinCols = cols;
  window.WinAttr = attr;
  window.WinFrame = frame;
  window.WinShadow = shadow;
  const float pos = window.WinSavePos;
  // Window n sets the save position of window n + 1, which must still be in the table.
  window.refused = n + 1 > MAXWIN || !fits_on_screen(row, col, rows, cols, shadow) ||
                   pos + static_cast<float>(saved_rect(row, col, rows, cols, shadow).cells()) >
                       static_cast<float>(kSaveBufSize);
  if (window.refused) {
    // A refused window consumes no save area.
    if (n + 1 <= MAXWIN) records_[static_cast<std::size_t>(n + 1)].WinSavePos = pos;
    return;
  }
  const Rect saved = saved_rect(row, col, rows, cols, shadow);
  WindowRecord& next = records_[static_cast<std::size_t>(n + 1)];
  // The save area is consumed at twice the cells stored, plus one element: deliberately, as the
  // programs have always counted it (the depth a screen reaches depends on it), not a slip.
  next.WinSavePos = pos + static_cast<float>(2 * saved.cells() + 1);

  video_.QSAVE(saved.row, saved.col, saved.rows, saved.cols,
               std::span(save_buf_).subspan(static_cast<std::size_t>(pos),
                                            static_cast<std::size_t>(saved.cells())));

  if (growth == 1) {
    // The box grows from the centre, one row up and down and up to four columns left and right
    // at every step; each step redraws the whole box.
    int t = row + rows / 2;
    int b = row + rows - rows / 2;
    int l = col + cols / 2;
    int r = col + cols - cols / 2;
    const int s = std::min(1 + cols / rows, 4);
    do {
      if (t > row) --t;
      if (b < row + rows) ++b;
      if (l > col) l = std::max(l - s, col);
      if (r < col + cols) r = std::min(r + s, col + cols);
      DRAWBOX(t, l, b - t, r - l, attr, frame);
      console_.Pace(b - t > 2 && r - l > 2 ? (b - t) * (r - l) : 0);
    } while (t != row || b != row + rows || l != col || r != col + cols);
  } else {
    DRAWBOX(row, col, rows, cols, attr, frame);
  }

  // The shadow is black blanks over whatever was there.
  if (shadow == 1) {
    if (rows > 1) video_.QFILL(row + 1, col - 2, rows - 1, 2, kBlank, kShadowAttr);
    video_.QFILL(row + rows, col - 2, 1, cols, kBlank, kShadowAttr);
  } else if (shadow == 2) {
    if (rows > 1) video_.QFILL(row + 1, col + cols, rows - 1, 2, kBlank, kShadowAttr);
    video_.QFILL(row + rows, col + 2, 1, cols, kBlank, kShadowAttr);
  }
}

void WindowStack::REMOVEWINDOW() {
  if (win_count_ == 0) {
    console_.WriteText("NO WINDOW TO REMOVE"_cp);
    console_.NewLine();
    return;
  }
  const WindowRecord& window = current();
  if (!window.refused) {
    const Rect saved =
        saved_rect(window.WinRow, window.WinCol, window.WinRows, window.WinCols, window.WinShadow);
    video_.QREST(
        saved.row, saved.col, saved.rows, saved.cols,
        std::span<const std::uint16_t>(save_buf_).subspan(
            static_cast<std::size_t>(window.WinSavePos), static_cast<std::size_t>(saved.cells())));
  }
  win_count_ -= 1;
  DescribeTop();
}

void WindowStack::TITLEWINDOW(int pos, std::string_view text) {
  const WindowRecord& w = current();
  if (w.refused) return;
  const int length = static_cast<int>(text.size());
  const int top = w.WinRow;
  const int bottom = w.WinRow + w.WinRows - 1;
  const int right_start = w.WinCol + w.WinCols - length - 2;
  if (pos >= 1 && pos <= 3) {  // a title of the top frame line names the window
    titles_[static_cast<std::size_t>(win_count_)] = platform::readable_text(text);
    DescribeTop();
  }
  switch (pos) {
    case 1:
      video_.QPRINT(top, w.WinCol + 2, text, w.WinAttr);
      break;
    case 2:
      video_.QPRINTC(top, w.WinCol, w.WinCol + w.WinCols - 1, text, w.WinAttr);
      break;
    case 3:
      video_.QPRINT(top, right_start, text, w.WinAttr);
      break;
    case 4:
      video_.QPRINT(bottom, w.WinCol + 2, text, w.WinAttr);
      break;
    case 5:
      video_.QPRINTC(bottom, w.WinCol, w.WinCol + w.WinCols - 1, text, w.WinAttr);
      break;
    case 6:
      video_.QPRINT(bottom, right_start, text, w.WinAttr);
      break;
    default:
      break;
  }
}

void WindowStack::DescribeTop() {
  const int n = static_cast<int>(win_count_);
  console_.description().window = n >= 1 && n <= MAXWIN ? titles_[static_cast<std::size_t>(n)] : "";
}

void WindowStack::DRAWBOX(int row, int col, int rows, int cols, int attr, int frame) {
  if (rows <= 2 || cols <= 2 || !sixteen_bit(row, col, rows, cols)) return;
  if (frame < 1 || frame > static_cast<int>(kFrames.size())) {
    video_.QFILL(row, col, rows, cols, kBlank, attr);
    return;
  }
  const FrameChars& f = kFrames[static_cast<std::size_t>(frame - 1)];
  auto corner = [&](int r, int c, std::uint8_t ch) {
    const char cell = static_cast<char>(ch);
    video_.QPRINT(r, c, std::string_view(&cell, 1), attr);
  };
  const int bottom = row + rows - 1;
  const int right = col + cols - 1;
  corner(row, col, f.top_left);
  video_.QFILL(row, col + 1, 1, cols - 2, f.top, attr);
  corner(row, right, f.top_right);
  video_.QFILL(row + 1, col, rows - 2, 1, f.left, attr);
  video_.QFILL(row + 1, right, rows - 2, 1, f.right, attr);
  corner(bottom, col, f.bottom_left);
  video_.QFILL(bottom, col + 1, 1, cols - 2, f.bottom, attr);
  corner(bottom, right, f.bottom_right);
  video_.QFILL(row + 1, col + 1, rows - 2, cols - 2, kBlank, attr);
}

void WindowStack::WPRINT(int r, int c, std::string_view text) {
  const WindowRecord& w = current();
  if (w.refused) return;
  video_.QPRINT(w.WinRow + r, w.WinCol + c, text, w.WinAttr);
}

void WindowStack::WPRINTC(int r, std::string_view text) {
  const WindowRecord& w = current();
  if (w.refused) return;
  video_.QPRINTC(w.WinRow + r, w.WinCol, w.WinCol + w.WinCols, text, w.WinAttr);
}

}  // namespace toolkit
