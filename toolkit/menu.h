// The vertical menu with a moving highlight bar, and the colour attribute. The menu takes its
// settings from the menu globals of the program and returns the choice in MenuChoice, which is
// kept between menus: a caller that wants the default highlight sets it to 0 itself.
//
// Out-of-range globals are made safe rather than trusted: a MenuCount above the 10 entries of the
// item table shows those 10, one below 1 shows one item; a MenuChoice on entry beyond the items
// wraps as a key would wrap it (above the last to the first, below 0 to the last), so the
// highlight never stains the screen outside the menu. The globals themselves are not changed.
#pragma once

#include <array>
#include <string>

#include "toolkit/console.h"
#include "toolkit/video.h"
#include "toolkit/window_stack.h"

namespace toolkit {

constexpr int COLORATTR(int fg, int bg) {
  // A foreground of 16 to 31 is colour fg - 16 blinking: 16 + 112 sets bit 7.
  return fg + 16 * bg + (fg > 15 ? 112 : 0);
}

struct MenuGlobals {
  std::array<std::string, 11> MenuItem{};  // CP866 texts; items 1..MenuCount are shown
  int MenuCount = 0;
  std::string MenuTitle;
  int MenuRow = 0;
  int MenuCol = 0;
  int MenuWidth = 0;
  int MenuAttr = 0;
  int MenuHiAttr = 0;
  int MenuFrame = 0;
  int MenuShadow = 0;
  int MenuExplode = 0;
  int MenuDefault = 0;
  int MenuChoice = 0;
};

class Menu {
 public:
  Menu(Video& video, Console& console, WindowStack& windows)
      : video_(video), console_(console), windows_(windows) {}

  // Shows the menu, waits for Enter (MenuChoice = the item) or Esc (MenuChoice = 0) and removes
  // its window: the window stack is the same on return as on entry.
  void MENUSELECT();

  MenuGlobals globals;

 private:
  Video& video_;
  Console& console_;
  WindowStack& windows_;
};

}  // namespace toolkit
