// The stack of framed windows with saved backgrounds. Every box on the text screen is a window on
// this one stack; windows are removed in the reverse order of opening, which restores the screen
// exactly.
//
// Limits: at most 29 windows are open at once (opening window n sets the save position of window
// n + 1, and the table ends at MAXWIN), the saved cells of a window end at or before the last
// element of SaveBuf, and the saved rectangle (shadow included) lies inside the 25 x 80 screen. A
// window beyond them is refused: nothing is saved or drawn for it and it consumes no save area;
// TITLEWINDOW, WPRINT and WPRINTC write nothing while it is the current window. It still takes its
// level on the stack, so that the matching REMOVEWINDOW pairs with it (and restores nothing).
#pragma once

#include <array>
#include <cstdint>
#include <string>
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
  // Entries 0 to MAXWIN; a level above the table (refused windows only) reads as a refused record.
  const WindowRecord& record(int n) const {
    return n >= 0 && n <= MAXWIN ? records_[static_cast<std::size_t>(n)] : kBeyondTable;
  }
  const WindowRecord& current() const { return record(static_cast<int>(win_count_)); }
  const std::array<std::uint16_t, kSaveBufSize>& SaveBuf() const { return save_buf_; }

 private:
  static constexpr WindowRecord kBeyondTable{.refused = true};

  // The top window's title (as TITLEWINDOW wrote it in its top frame line) into the console's
  // description of the screen.
  void DescribeTop();

  Video& video_;
  Console& console_;
  std::array<WindowRecord, MAXWIN + 1> records_{};
  std::array<std::uint16_t, kSaveBufSize> save_buf_{};
  float win_count_ = 0;
  std::array<std::string, MAXWIN + 1> titles_{};  // of each window on the table, read as text
};

}  // namespace toolkit
