// SDL keyboard events as the PC's key strings. Keys that stand for a character reach the program
// through SDL's text input, so that every layout types its own letters (a Russian letter arrives as
// its CP866 code); key presses give the keys without a character: F1-F12, the arrows, PgUp/PgDn,
// Home/End/Ins/Del, Enter, Esc, Backspace, Tab, the keypad without NumLock, and the Ctrl and Alt
// combinations with the PC's codes. Pure functions of the event, tested with a table.
#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace platform {

// What a key press means to the window itself rather than to the program.
enum class WindowCommand {
  kNone,
  kScreenshot,        // Ctrl+F5: a PNG of the screen as shown
  kToggleFullScreen,  // Alt+Enter
};
WindowCommand window_command(const SDL_Keysym& key);

// The key string of a key press, or nullopt when the press is left to text input (a character)
// or means nothing to the PC.
std::optional<KeyString> key_from_keydown(const SDL_Keysym& key);

// The key strings of the characters of a text-input event (UTF-8), one key each; characters that
// CP866 lacks, and control characters, are dropped.
std::vector<KeyString> keys_from_text(std::string_view utf8);

}  // namespace platform
