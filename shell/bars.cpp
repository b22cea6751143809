// The title and status bars of every screen, and the "not all data" box.
#include "shell/shell.h"

namespace shell {

void Shell::SHOWMODE(float mode) {
  toolkit::Console& console = tk_.console;
  const int row = console.CursorRow();
  const int col = console.CursorCol();
  console.SetColors(15, 1);
  console.ClearScreen();
  console.Locate(1, 1, 0);
  // Background 8 is taken as its low three bits: black.
  console.SetColors(2, 8);
  console.WriteText(table_.texts.help_key);
  console.SetColors(0, 7);
  console.WriteText(table_.title);
  console.SetColors(2, 8);
  console.WriteText(table_.texts.exit_key);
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
  windows.MAKEWINDOW(11, 24, 5, kNoDataWidth, toolkit::COLORATTR(14, 4), 2, 2, 1);
  windows.TITLEWINDOW(6, table_.texts.close_title);
  windows.WPRINTC(2, table_.texts.no_data);
  tk_.console.WaitKeys(1);
  windows.REMOVEWINDOW();
}

}  // namespace shell
