// The stack of framed windows with saved backgrounds. Every box on the text screen is a window on
// this one stack; windows are removed in the reverse order of opening, which restores the screen
// exactly. A window beyond the limits (29 windows, the end of the save area, a rectangle outside
// the screen) is refused: nothing is saved or drawn for it, but it still takes its level on the
// stack, so that the matching REMOVEWINDOW pairs with it and restores nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "toolkit/console.h"
#include "toolkit/video.h"

namespace toolkit {

struct WindowRecord {
  int WinRow = 0;
  int WinCol = 0;
  int WinRows = 0;
  int WinCols = 0;
  int WinAttr = 0;
  int WinFrame = 0;
  int WinShadow = 0;
  float WinSavePos = 0;
  bool refused = false;  // outside the limits: nothing was saved or drawn
};

class WindowStack {
 public:
  static constexpr int MAXWIN = 30;
  static constexpr int kSaveBufSize = 8001;

  WindowStack(Video& video, Console& console) : video_(video), console_(console) {}

  void MAKEWINDOW(int row, int col, int rows, int cols, int attr, int frame, int shadow,
                  int growth);
  void REMOVEWINDOW();
  void TITLEWINDOW(int pos, std::string_view text);
  void DRAWBOX(int row, int col, int rows, int cols, int attr, int frame);
  void WPRINT(int r, int c, std::string_view text);
  void WPRINTC(int r, std::string_view text);

  float WinCount() const { return win_count_; }
  const WindowRecord& record(int n) const { return records_[static_cast<std::size_t>(n)]; }
  const WindowRecord& current() const { return record(static_cast<int>(win_count_)); }
  const std::array<std::uint16_t, kSaveBufSize>& SaveBuf() const { return save_buf_; }

 private:
  Video& video_;
  Console& console_;
  std::array<WindowRecord, MAXWIN + 1> records_{};
  std::array<std::uint16_t, kSaveBufSize> save_buf_{};
  float win_count_ = 0;
  // The implementation may add more state here.
};

}  // namespace toolkit
