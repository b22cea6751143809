// The main loop of both programs and the exit routine.
#include "shell/main_menu.h"
#include "shell/shell.h"

namespace shell {

// MenuItem is filled from index 1 with at most ten items: of 12 in the table, the first ten go to
// 1..10 and MenuCount is 10.
void Shell::SetMainMenu() {
  toolkit::MenuGlobals& menu = tk_.menu.globals;
  const auto count = table_.menu_items.size() < 10 ? table_.menu_items.size() : 10;
  for (std::size_t i = 0; i < count; ++i) menu.MenuItem[i + 1] = table_.menu_items[i];
  menu.MenuCount = static_cast<int>(count);
  // IsMainMenu compares the menu globals with this same description, so title and place must keep
  // coming from it.
  const MainMenuPlace place = MainMenuOf(table_);
  menu.MenuTitle = place.title;
  menu.MenuRow = place.row;
  menu.MenuCol = place.col;
  menu.MenuWidth = place.width;
  menu.MenuAttr = toolkit::COLORATTR(15, 5);
  menu.MenuHiAttr = toolkit::COLORATTR(0, 7);
  menu.MenuFrame = 2;
  menu.MenuShadow = 2;
  menu.MenuExplode = 0;
  menu.MenuDefault = 1;
  // MenuChoice is left as the last menu (main menu or check dialog) left it.
}

void Shell::Run(const Dispatch& dispatch, int first_choice) {
  toolkit::Console& console = tk_.console;
  BindExit();
  console.BindKey(5, [this] { ABOUTBOX(); });
  console.KeyOn(5);
  // Each pass sets the menu globals afresh, because the check dialog uses them too.
  for (;;) {
    console.SetColors(7, 1);
    console.ClearScreen();
    BindHelp(&Shell::HELPMAIN);
    SHOWMODE(0);
    SetMainMenu();
    // A positive first_choice stands in for the menu once; clearing it makes the next pass ask.
    if (first_choice > 0) {
      tk_.menu.globals.MenuChoice = first_choice;
      first_choice = 0;
    } else {
      tk_.menu.MENUSELECT();
    }
    const int choice = tk_.menu.globals.MenuChoice;
    SHOWMODE(static_cast<float>(choice));
    // A choice outside the table, or one with an empty task, does nothing and the menu comes back:
    // 5 entries cover choices 0 to 4.
    if (choice >= 0 && choice < static_cast<int>(dispatch.size())) {
      const Task& task = dispatch[static_cast<std::size_t>(choice)];
      if (task) task();
    }
  }
}

void Shell::EXITPROGRAM() {
  toolkit::Console& console = tk_.console;
  console.SetScreenMode(0);
  console.SetColors(15, 0);
  console.ClearScreen();
  console.NewLine();
  console.WriteText(table_.credit_line);
  console.NewLine();
  // The credit line is written in 15 on 0; the colours change to 7 on 0 before the program ends.
  console.SetColors(7, 0);
  console.EndProgram();
}

}  // namespace shell
