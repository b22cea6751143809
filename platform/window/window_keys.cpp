#include "platform/window/window_keys.h"

#include <array>

#include "platform/cp866.h"

namespace platform {

namespace {

// Extended codes of a key without a character: plain (and with Shift), with Ctrl, with Alt;
// 0 where the PC gives no key.
struct ExtendedCodes {
  SDL_Keycode sym;
  std::uint8_t plain, ctrl, alt;
};

constexpr std::array<ExtendedCodes, 22> kExtendedKeys{{
    {SDLK_HOME, scan::kHome, 119, 151},
    {SDLK_UP, scan::kUp, 141, 152},
    {SDLK_PAGEUP, scan::kPgUp, 132, 153},
    {SDLK_LEFT, scan::kLeft, 115, 155},
    {SDLK_RIGHT, scan::kRight, 116, 157},
    {SDLK_END, scan::kEnd, 117, 159},
    {SDLK_DOWN, scan::kDown, 145, 160},
    {SDLK_PAGEDOWN, scan::kPgDn, 118, 161},
    {SDLK_INSERT, scan::kIns, 146, 162},
    {SDLK_DELETE, scan::kDel, 147, 163},
    // The keypad without NumLock.
    {SDLK_KP_7, scan::kHome, 119, 0},
    {SDLK_KP_8, scan::kUp, 141, 0},
    {SDLK_KP_9, scan::kPgUp, 132, 0},
    {SDLK_KP_4, scan::kLeft, 115, 0},
    {SDLK_KP_6, scan::kRight, 116, 0},
    {SDLK_KP_1, scan::kEnd, 117, 0},
    {SDLK_KP_2, scan::kDown, 145, 0},
    {SDLK_KP_3, scan::kPgDn, 118, 0},
    {SDLK_KP_0, scan::kIns, 146, 0},
    {SDLK_KP_PERIOD, scan::kDel, 147, 0},
    {SDLK_KP_5, 0, 0, 0},
    {SDLK_KP_COMMA, 0, 0, 0},
}};

bool is_keypad_character_key(SDL_Keycode sym) {
  return (sym >= SDLK_KP_1 && sym <= SDLK_KP_0) || sym == SDLK_KP_PERIOD || sym == SDLK_KP_COMMA;
}

// Scan codes of the letter keys A..Z, which Alt+letter gives with a zero.
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                           36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                           31, 20, 22, 47, 17, 45, 21, 44};

KeyString function_key_with(int number, bool shift, bool ctrl, bool alt) {
  // F1-F10: 59-68, Shift 84-93, Ctrl 94-103, Alt 104-113; F11/F12: 133/134, 135/136, 137/138,
  // 139/140.
  if (number <= 10) {
    const int base = alt ? 104 : ctrl ? 94 : shift ? 84 : scan::kF1;
    return extended_key(static_cast<std::uint8_t>(base + number - 1));
  }
  const int base = alt ? 139 : ctrl ? 137 : shift ? 135 : scan::kF11;
  return extended_key(static_cast<std::uint8_t>(base + number - 11));
}

}  // namespace

WindowCommand window_command(const SDL_Keysym& key) {
  const bool ctrl = key.mod & KMOD_CTRL, alt = key.mod & KMOD_ALT;
  if (key.sym == SDLK_F5 && ctrl && !alt) return WindowCommand::kScreenshot;
  if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && alt && !ctrl)
    return WindowCommand::kToggleFullScreen;
  return WindowCommand::kNone;
}

std::optional<KeyString> key_from_keydown(const SDL_Keysym& key) {
  const bool shift = key.mod & KMOD_SHIFT;
  const bool ctrl = key.mod & KMOD_CTRL;
  const bool alt = (key.mod & KMOD_ALT) && !(key.mod & KMOD_MODE);
  const SDL_Keycode sym = key.sym;

  if (sym >= SDLK_F1 && sym <= SDLK_F12)
    return function_key_with(static_cast<int>(sym - SDLK_F1) + 1, shift, ctrl, alt);

  // With NumLock the keypad types its digits and point through text input.
  if (is_keypad_character_key(sym) && (key.mod & KMOD_NUM)) return std::nullopt;
  for (const ExtendedCodes& codes : kExtendedKeys) {
    if (codes.sym != sym) continue;
    const std::uint8_t code = alt ? codes.alt : ctrl ? codes.ctrl : codes.plain;
    if (code == 0) return std::nullopt;
    return extended_key(code);
  }

  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return ordinary_key(ctrl ? 10 : code::kEnter);
    case SDLK_ESCAPE:
      return alt ? extended_key(1) : ordinary_key(code::kEsc);
    case SDLK_BACKSPACE:
      return alt ? extended_key(14) : ordinary_key(ctrl ? 127 : code::kBackspace);
    case SDLK_TAB:
      if (alt) return std::nullopt;
      return ctrl ? extended_key(148) : shift ? extended_key(15) : ordinary_key(code::kTab);
    default:
      break;
  }

  // Combinations with the character keys, by the key's place (as the PC's scan codes go), so that
  // they mean the same in every layout. Ctrl+Alt is left alone: some systems type characters with
  // it.
  if (ctrl == alt) return std::nullopt;
  const SDL_Scancode place = key.scancode;
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
    const int letter = place - SDL_SCANCODE_A;
    if (ctrl) return ordinary_key(static_cast<std::uint8_t>(letter + 1));
    return extended_key(kLetterScanCodes[static_cast<std::size_t>(letter)]);
  }
  if (!alt) return std::nullopt;
  // Alt+digit stands for a function key (Alt+1 is F1, Alt+0 F10), as in the terminal, where F1
  // and F10 often do not reach the program.
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0)
    return function_key(place - SDL_SCANCODE_1 + 1);
  if (place == SDL_SCANCODE_MINUS) return extended_key(130);
  if (place == SDL_SCANCODE_EQUALS) return extended_key(131);
  return std::nullopt;
}

std::vector<KeyString> keys_from_text(std::string_view utf8) {
  std::vector<KeyString> keys;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    std::optional<char32_t> ch = decode_utf8(utf8, pos);
    if (!ch) {
      pos = start + 1;  // skip a malformed byte
      continue;
    }
    if (*ch < 0x20 || *ch == 0x7F) continue;
    if (std::optional<std::uint8_t> code = cp866_from_unicode(*ch))
      keys.push_back(ordinary_key(*code));
  }
  return keys;
}

}  // namespace platform
