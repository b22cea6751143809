// The application shell of both programs: the main loop and its function keys, the title and
// status bars, the "not all data" box, the numeric input field, the data check dialog, the help and
// about windows, and the exit routine. One object per run, on the program's toolkit, with the
// program's table of texts and values.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/saved_file.h"
#include "shell/program_table.h"
#include "toolkit/toolkit.h"

namespace shell {

// What CHECKDIALOG needs from the input screen that opened it (its input window is the top window
// when the dialog starts).
struct InputScreen {
  // Re-enters item ItemNumber, already known to lie in the program's range (in transient_analysis
  // it may be fractional and then matches no item).
  std::function<void(float ItemNumber)> reenter_item;
  // The input screen's data check: true when the data are usable.
  std::function<bool()> data_check;
  // Called after " Повторить ввод" has removed the input window, before the task restarts
  // (signal_synthesis clears DataEntered there). May be empty.
  std::function<void()> discard_input;
};

// The key that saves what a results screen shows (F2).
inline constexpr int kSaveKey = 2;

class Shell {
 public:
  using Task = std::function<void()>;
  // The task of each menu item, indexed by MenuChoice (0 = Esc); an empty entry does nothing.
  using Dispatch = std::array<Task, 11>;

  Shell(toolkit::Toolkit& tk, const ProgramTable& table);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Binds F10 to the exit routine and F5 to ABOUTBOX, then runs the main loop: clear the screen,
  // F1 to HELPMAIN, the bars of mode 0, the main menu, the bars of the chosen mode, its task, and
  // again. Only the exit routine ends it. With `first_choice` the first round takes that item as
  // chosen without showing the menu, as a run that starts on one of its tasks does.
  [[noreturn]] void Run(const Dispatch& dispatch, int first_choice = 0);

  // Clears the screen and draws the title bar and the status bar of `mode`; the cursor stays where
  // it was (hidden), the text colours are left at light grey on blue.
  void SHOWMODE(float mode);
  // "Не все данные введены!" on a cleared screen with the error bars, until a key is pressed.
  void NODATABOX();
  // The box after F2 on a results screen: over the screen, where the file went or why it could
  // not be saved, until a key is pressed; the screen under it comes back as it was.
  void SAVEDBOX(const platform::SavedFile& saved);
  // The same box with two lines of a screen's own, in the colours of a failure unless `good`.
  void NOTICEBOX(std::string_view first, std::string_view second, bool good);

  // Types a number into the cell at (row, col) of the top window until one within the program's
  // limit (and not negative where NonNegative = 1) is entered with Enter; returns it in value.
  // `label` (UTF-8, as platform::readable_text reads the screen's words) names the field in the
  // screen's description.
  void NUMFIELD(int row, int col, float& value, int NonNegative, std::string_view label = {});
  // The cell as NUMFIELD leaves it when `typed` (a text it takes and accepts) is typed there and
  // Enter pressed, without waiting for a key; returns its value in value.
  void TYPEDFIELD(int row, int col, float& value, std::string_view typed);

  // The "═╡ Проверка ╞" dialog over the input window. Returns with Accepted = 1 when the data were
  // accepted (the input window is still open), or with Accepted = 0 when the input task is to
  // start again from its beginning: the input window has then been removed (and, after a failed
  // data check, "Не все данные введены!" shown).
  void CHECKDIALOG(const InputScreen& input, int& Accepted);

  // The function-key handlers: each opens its window over the screen, waits for any key, removes
  // it, and keeps its own key off meanwhile.
  void ABOUTBOX();
  void HELPMAIN();
  void HELPINPUT();
  void HELPRESULTS();
  void HELPCALC();
  void HELPGRAPH();
  // The help window of a screen beyond the original programs (its own window and lines), in the
  // style of theirs; F1 is off while it is shown.
  void HELPWINDOW(const InfoWindow& window);

  // The exit routine: text mode, the credit line on a black screen, the end of the program.
  [[noreturn]] void EXITPROGRAM();

  // Binds F1 to one of the help handlers and switches it on, as each screen does on entry:
  // shell.BindHelp(&shell::Shell::HELPINPUT).
  void BindHelp(void (Shell::*handler)());
  // Binds F10 to the exit routine and switches it on (start-up, and the calculator's leaving).
  void BindExit();

  // The string variable into which the help and about handlers read the key that closes their
  // window (HELPRESULTS empties it afterwards); the shell's own until a program names one.
  void UseKeyVariable(std::string& key) { key_ = &key; }

  toolkit::Toolkit& tk() { return tk_; }
  const ProgramTable& table() const { return table_; }

 private:
  void ShowInfoWindow(const InfoWindow& window, int key, bool help);
  // Waits for one key while a box says `message` (UTF-8) in the screen's description.
  void WaitOverMessage(std::string message);
  void RejectEntry(int row, int col, std::string_view message, int message_col);
  void DrawEntry(int row, int col, std::string_view text, std::string_view tail);
  void SetMainMenu();
  void SetCheckMenu();

  toolkit::Toolkit& tk_;
  const ProgramTable& table_;
  std::string own_key_;
  std::string* key_ = &own_key_;
};

}  // namespace shell
