// The help and about windows, each a function-key handler.
#include <span>
#include <string>
#include <utility>

#include "platform/screen_text.h"
#include "shell/shell.h"

namespace shell {

namespace {
constexpr int kHelpKey = 1;
constexpr int kAboutKey = 5;
}  // namespace

// Puts one window up, waits for a key and takes the window down again. `key` is off from before
// the window is drawn until it is gone, so its handler cannot stack a second copy. A help window
// turns off only its own key, so F5 can still open the about box over it.
void Shell::ShowInfoWindow(const InfoWindow& window, int key, bool help) {
  // Returning before KeyOff leaves the key as it was.
  if (window.rows == 0) return;
  toolkit::Console& console = tk_.console;
  toolkit::WindowStack& windows = tk_.windows;
  console.KeyOff(key);
  windows.MAKEWINDOW(window.row, window.col, window.rows, window.cols, window.attr, window.frame, 2,
                     1);
  if (!window.title.empty()) windows.TITLEWINDOW(2, window.title);
  if (help) {
    windows.TITLEWINDOW(4, table_.texts.about_key_title);
    windows.TITLEWINDOW(6, table_.texts.help_close_title);
  } else {
    windows.TITLEWINDOW(6, table_.texts.close_title);
  }
  for (const WindowLine& line : window.lines) {
    if (line.col == kCentred)
      windows.WPRINTC(line.row, line.text);
    else
      windows.WPRINT(line.row, line.col, line.text);
  }
  // A window without a title (the about box) is a message: its lines are what it says.
  std::string message;
  // A titled window walks an empty span here, so its message stays empty. Blank lines are skipped
  // so that they add no extra space to the joined text.
  for (const WindowLine& line :
       window.title.empty() ? window.lines : std::span<const WindowLine>{}) {
    const std::string text = platform::readable_text(line.text);
    if (text.empty()) continue;
    if (!message.empty()) message += ' ';
    message += text;
  }
  const platform::DescribedWhile saying(console.description().message, std::move(message));
  // Any key closes the window, also an extended one.
  std::string& closing_key = *key_;
  // The key is read straight into the shell's shared *key_, so it is still there for the calling
  // screen once the window has closed.
  do closing_key = console.ReadKey();
  while (closing_key.empty());
  // Compared by address: only the table's own results window clears the key.
  if (&window == &table_.help_results) closing_key.clear();  // not a paging command
  windows.REMOVEWINDOW();
  console.KeyOn(key);
}

void Shell::ABOUTBOX() {
  ShowInfoWindow(table_.about, kAboutKey, false);
}
void Shell::HELPMAIN() {
  ShowInfoWindow(table_.help_main, kHelpKey, true);
}
void Shell::HELPINPUT() {
  ShowInfoWindow(table_.help_input, kHelpKey, true);
}
void Shell::HELPRESULTS() {
  ShowInfoWindow(table_.help_results, kHelpKey, true);
}
void Shell::HELPCALC() {
  ShowInfoWindow(table_.help_calc, kHelpKey, true);
}
void Shell::HELPGRAPH() {
  ShowInfoWindow(table_.help_graph, kHelpKey, true);
}
void Shell::HELPWINDOW(const InfoWindow& window) {
  ShowInfoWindow(window, kHelpKey, true);
}

}  // namespace shell
