#include "toolkit/menu.h"

#include <algorithm>
#include <cstdint>

#include "platform/key.h"
#include "platform/screen_text.h"

namespace toolkit {

namespace {

// An extended key (zero + scan code) is reduced to its scan code, so plain characters with the
// same code (H, K, P, M) act like the arrows.
std::uint8_t reduced(const platform::KeyString& key) {
  if (key.size() >= 2 && key[0] == '\0') return static_cast<std::uint8_t>(key[1]);
  return static_cast<std::uint8_t>(key[0]);
}

int step_of(std::uint8_t key) {
  switch (key) {
    case platform::scan::kUp:
    case platform::scan::kLeft:
    case '-':
    case '8':
    case '4':
      return -1;
    case platform::scan::kDown:
    case platform::scan::kRight:
    case '+':
    case '2':
    case '6':
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void Menu::MENUSELECT() {
  MenuGlobals& g = globals;
  const int count = std::clamp(g.MenuCount, 1, static_cast<int>(g.MenuItem.size()) - 1);
  auto wrap = [count](int choice) { return choice > count ? 1 : choice < 1 ? count : choice; };

  windows_.MAKEWINDOW(g.MenuRow, g.MenuCol, count + 2, g.MenuWidth, g.MenuAttr, g.MenuFrame,
                      g.MenuShadow, g.MenuExplode);
  // A refused window shows nothing, and neither does its highlight; the keys still work.
  const bool shown = !windows_.current().refused;
  windows_.TITLEWINDOW(2, g.MenuTitle);
  for (int i = 1; i <= count; ++i) windows_.WPRINTC(i, g.MenuItem[static_cast<std::size_t>(i)]);

  if (g.MenuChoice == 0) g.MenuChoice = g.MenuDefault != 0 ? g.MenuDefault : 1;
  g.MenuChoice = wrap(g.MenuChoice);

  auto paint_bar = [&](int attr) {
    if (shown && g.MenuWidth > 2)
      video_.QATTR(g.MenuRow + g.MenuChoice, g.MenuCol + 1, 1, g.MenuWidth - 2, attr);
  };
  std::string& described = console_.description().menu_item;
  for (;;) {
    paint_bar(g.MenuHiAttr);
    described = platform::readable_text(g.MenuItem[static_cast<std::size_t>(g.MenuChoice)]);
    platform::KeyString key;
    do key = console_.ReadKey();  // the console blocks while no key is waiting
    while (key.empty());
    paint_bar(g.MenuAttr);

    const std::uint8_t code = reduced(key);
    if (code == platform::code::kEnter || code == platform::code::kEsc) {
      if (code == platform::code::kEsc) g.MenuChoice = 0;
      described.clear();
      windows_.REMOVEWINDOW();
      return;
    }
    g.MenuChoice = wrap(g.MenuChoice + step_of(code));
  }
}

}  // namespace toolkit
