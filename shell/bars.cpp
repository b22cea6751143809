// The title and status bars of every screen, and the "not all data" box.
#include "platform/cp866.h"
#include "shell/shell.h"

namespace shell {

using namespace platform::literals;

void Shell::SHOWMODE(float mode) {
  toolkit::Console& console = tk_.console;
  const int row = console.CursorRow();
  const int col = console.CursorCol();
  console.SetColors(15, 1);
  console.ClearScreen();
  console.Locate(1, 1, 0);
  // Background 8 is taken as its low three bits: black.
  console.SetColors(2, 8);
  console.WriteText("  F1-ПОМОЩЬ  "_cp);
  console.SetColors(0, 7);
  console.WriteText(table_.title);
  console.SetColors(2, 8);
  console.WriteText("  F10-ВЫХОД  "_cp);
  console.Locate(25, 1);
  console.SetColors(0, 6);
  for (const StatusText& status : table_.status_texts) {
    if (status.mode == mode) {
      console.WriteText(status.text);
      break;
    }
  }
  console.Locate(row, col);
  console.SetColors(7, 1);
}

void Shell::NODATABOX() {
  SHOWMODE(100);
  tk_.console.NewLine();
  toolkit::WindowStack& windows = tk_.windows;
  windows.MAKEWINDOW(11, 24, 5, 28, toolkit::COLORATTR(14, 4), 2, 2, 1);
  windows.TITLEWINDOW(6, " < Esc > "_cp);
  windows.WPRINTC(2, "Не все данные введены!"_cp);
  tk_.console.WaitKeys(1);
  windows.REMOVEWINDOW();
}

}  // namespace shell
