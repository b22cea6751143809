// The data check dialog shown over an input screen once its values are typed.
#include <cmath>

#include "platform/screen_text.h"
#include "shell/shell.h"

namespace shell {

// The menu's settings are shared globals, so they are all set again before each MENUSELECT.
// MenuItem counts from 1 and check_items from 0, hence the shift by one.
void Shell::SetCheckMenu() {
  toolkit::MenuGlobals& menu = tk_.menu.globals;
  const ShellTexts& texts = table_.texts;
  for (std::size_t i = 0; i < texts.check_items.size(); ++i)
    menu.MenuItem[i + 1] = texts.check_items[i];
  menu.MenuCount = static_cast<int>(texts.check_items.size());
  menu.MenuTitle = texts.check_title;
  menu.MenuRow = 19;
  menu.MenuCol = 44;
  menu.MenuWidth = kCheckMenuWidth;
  menu.MenuAttr = toolkit::COLORATTR(14, 5);
  menu.MenuHiAttr = toolkit::COLORATTR(0, 7);
  menu.MenuFrame = 2;
  menu.MenuShadow = 2;
  menu.MenuExplode = 0;
  menu.MenuDefault = 1;
  // MenuChoice is left as the last menu left it.
}

// Expects the input window to be the topmost one when called. Accepted ends as 1 with that window
// still open, or as 0 after the window has been removed, because the data were discarded or found
// incomplete.
void Shell::CHECKDIALOG(const InputScreen& input, int& Accepted) {
  const CheckDialogParameters& check = table_.check;
  toolkit::WindowStack& windows = tk_.windows;
  Accepted = 0;
  while (Accepted == 0) {
    SetCheckMenu();
    tk_.menu.MENUSELECT();
    switch (tk_.menu.globals.MenuChoice) {
      case 1:
        Accepted = 1;
        break;
      case 2: {
        float ItemNumber = 0;
        // A number out of range opens the window afresh; ItemNumber is declared outside the loop
        // and so carries the refused value into the next try.
        for (;;) {
          windows.MAKEWINDOW(19, 44, 5, check.number_window_width, toolkit::COLORATTR(14, 5), 2, 2,
                             1);
          windows.WPRINTC(1, table_.texts.number_prompt);
          windows.WPRINTC(2, check.second_prompt);
          NUMFIELD(3, check.number_column, ItemNumber, 1,
                   platform::readable_text(table_.texts.number_prompt));
          windows.REMOVEWINDOW();
          // Rounding precedes the range check: with items 1 to 9, an entry of 9.7 becomes 9 and
          // passes, whereas unrounded it would be refused.
          if (check.round_down) ItemNumber = std::floor(ItemNumber);
          if (ItemNumber >= check.first_item && ItemNumber <= check.last_item) break;
        }
        if (input.reenter_item) input.reenter_item(ItemNumber);
        if (input.data_check && !input.data_check()) {
          windows.REMOVEWINDOW();  // the input window
          NODATABOX();
          return;
        }
        // Accepted is still 0, so the menu comes up again after a corrected item.
        break;
      }
      case 3:
        windows.REMOVEWINDOW();  // the input window
        if (input.discard_input) input.discard_input();
        return;
      default:  // Esc: the dialog again
        break;
    }
  }
}

}  // namespace shell
