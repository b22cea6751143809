// The title and status bars of every screen, and the "not all data" box.
#include <string>
#include <string_view>
#include <utility>

#include "platform/screen_text.h"
#include "shell/shell.h"

namespace shell {

// Repaints the whole screen, so it has to come before any window or text that should stay visible.
// The mode is matched by exact float equality, so callers must pass the very value that stands in
// the status table.
void Shell::SHOWMODE(float mode) {
  toolkit::Console& console = tk_.console;
  // Clearing and writing the bars move the cursor; it is put back at the end so the caller can go
  // on where it was. The colours are not restored but left at 7 on 1.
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
  std::string& screen = console.description().screen;
  // Emptied first, so that a mode without an entry leaves no description of the previous screen
  // behind.
  screen.clear();
  for (const StatusText& status : table_.status_texts) {
    if (status.mode == mode) {
      console.WriteText(status.text);
      screen = platform::readable_text(status.text);
      break;
    }
  }
  console.Locate(row, col);
  console.SetColors(7, 1);
}

// Replaces the screen by that of mode 100, then holds the box open until a key comes.
void Shell::NODATABOX() {
  SHOWMODE(100);
  tk_.console.NewLine();
  toolkit::WindowStack& windows = tk_.windows;
  windows.MAKEWINDOW(11, 24, 5, kNoDataWidth, toolkit::COLORATTR(14, 4), 2, 2, 1);
  windows.TITLEWINDOW(6, table_.texts.close_title);
  windows.WPRINTC(2, table_.texts.no_data);
  WaitOverMessage(platform::readable_text(table_.texts.no_data));
  windows.REMOVEWINDOW();
}

void Shell::SAVEDBOX(const platform::SavedFile& saved) {
  using Outcome = platform::SavedFile::Outcome;
  const ShellTexts& texts = table_.texts;
  // The refusal is the starting value; only the two successful outcomes replace it, and the others
  // add their reason as the second line.
  std::string_view first = texts.file_not_saved;
  std::string second;
  switch (saved.outcome) {
    case Outcome::kWritten:
      first = texts.file_written;
      break;
    case Outcome::kDownloaded:
      first = texts.file_downloaded;
      break;
    case Outcome::kNotAllowed:
      second = texts.file_not_allowed;
      break;
    case Outcome::kNoSpace:
      second = texts.file_no_space;
      break;
    case Outcome::kTooMany:
      second = texts.file_too_many;
      break;
    case Outcome::kFailed:
      second = texts.file_failed;
      break;
    case Outcome::kUnavailable:
      second = texts.file_unavailable;
      break;
  }
  if (saved.saved()) {
    // The name is the program's own, in ASCII; one too long for the box is cut.
    second = saved.name.substr(0, kSavedBoxWidth - 2);
  }
  NOTICEBOX(first, second, saved.saved());
}

void Shell::NOTICEBOX(std::string_view first, std::string_view second, bool good) {
  const ShellTexts& texts = table_.texts;
  const int attr = good ? toolkit::COLORATTR(0, 3) : toolkit::COLORATTR(14, 4);
  toolkit::WindowStack& windows = tk_.windows;
  // Centres the box: on 80 columns a width of 40 would give column 21, with 20 columns free on
  // either side.
  windows.MAKEWINDOW(10, (kScreenColumns - kSavedBoxWidth) / 2 + 1, 6, kSavedBoxWidth, attr, 2, 2,
                     1);
  windows.TITLEWINDOW(6, texts.close_title);
  windows.WPRINTC(2, first);
  windows.WPRINTC(3, second);
  std::string message = platform::readable_text(first);
  // The space is added only with a second line, so a single line gets no trailing blank.
  if (!second.empty()) message += ' ' + platform::readable_text(second);
  WaitOverMessage(std::move(message));
  windows.REMOVEWINDOW();
}

void Shell::WaitOverMessage(std::string message) {
  // A named object lives until the function returns and so spans the wait; an unnamed temporary
  // would be destroyed before WaitKeys began.
  const platform::DescribedWhile saying(tk_.console.description().message, std::move(message));
  tk_.console.WaitKeys(1);
}

}  // namespace shell
