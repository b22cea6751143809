// What the terminal can do, read once from its terminfo entry: the control strings the front end
// sends, the colour count, and the byte sequences of its keys.
#pragma once

#include <string>

#include "platform/language.h"
#include "platform/terminal/key_decoder.h"

namespace platform {

struct TerminalCaps {
  std::string name;
  int colours = 0;
  bool can_redefine_colours = false;  // ccc with initc, and oc to give the user's colours back
  std::string cursor_address;         // cup
  std::string set_foreground, set_background;  // setaf, setab
  std::string initialize_colour;               // initc
  std::string original_colours;                // oc
  std::string exit_attributes;                 // sgr0
  std::string bold;
  std::string hide_cursor, show_cursor;             // civis, cnorm
  std::string enter_full_screen, exit_full_screen;  // smcup, rmcup
  std::string clear_screen;
  std::string no_auto_margins, auto_margins;  // rmam, smam
  int lines = 0, columns = 0;  // the size the entry gives (lines, cols); 0 where it gives none
  KeySequenceTable keys;

  // The strings with their parameters filled in; rows and columns count from 1.
  std::string move_to(int row, int col) const;
  std::string foreground(int colour) const;
  std::string background(int colour) const;
  std::string redefine(int index, std::uint32_t rgb) const;
};

// Reads the terminfo entry of terminal type `term`. Throws std::runtime_error when there is none
// or when it cannot address the cursor.
TerminalCaps read_terminal_caps(const std::string& term, Language language = Language::kEnglish);

}  // namespace platform
