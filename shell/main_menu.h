// Where and how the shell puts up the main menu of a program: the one description that the shell
// sets the menu from and that a watcher of the program (the fuzzers' checker) recognises it by.
#pragma once

#include <string_view>

#include "shell/program_table.h"
#include "toolkit/menu.h"
#include "toolkit/window_stack.h"

namespace shell {

struct MainMenuPlace {
  std::string_view title;
  int row = 10;
  int col = 20;
  int width = kMainMenuWidth;
};

constexpr MainMenuPlace MainMenuOf(const ProgramTable& table) {
  return {.title = table.texts.main_menu_title};
}

// Whether `top`, the window on top of the stack, is the main menu described by `place`, with the
// menu globals as the shell set them.
inline bool IsMainMenu(const MainMenuPlace& place, const toolkit::MenuGlobals& menu,
                       const toolkit::WindowRecord& top) {
  return menu.MenuTitle == place.title && menu.MenuRow == place.row && menu.MenuCol == place.col &&
         menu.MenuWidth == place.width && top.WinRow == place.row && top.WinCol == place.col &&
         top.WinCols == place.width;
}

}  // namespace shell
