#include "platform/terminal/terminal_caps.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <unistd.h>

#include "platform/frontend_texts.h"

// terminfo's C interface; its macros (columns, lines, ...) must not leak into our names.
#include <curses.h>
#include <term.h>
#undef columns
#undef lines
#undef bold
#undef clear_screen
#undef cursor_address
#undef set_background
#undef set_foreground

namespace platform {
namespace {

// The length of the padding spec "$<5>", "$<2.5*>", "$<100/>" ... at `pos`, or 0 when none
// starts there (a "$<" of any other form is text).
std::size_t padding_length(std::string_view text, std::size_t pos) {
  if (text.substr(pos, 2) != "$<") return 0;
  std::size_t at = pos + 2;
  auto digits = [&] {
    std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > start;
  };
  bool whole = digits();
  bool fraction = false;
  if (at < text.size() && text[at] == '.') {
    ++at;
    fraction = digits();
  }
  if (!whole && !fraction) return 0;
  while (at < text.size() && (text[at] == '*' || text[at] == '/')) ++at;
  return at < text.size() && text[at] == '>' ? at + 1 - pos : 0;
}

// Padding is a delay for terminals on slow serial lines, which the terminfo library sends as pad
// characters or a sleep. The terminal emulators we draw on keep up with their input, and a frame
// goes out in one write, so the delays are left out rather than printed as text.
std::string without_padding(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    if (std::size_t length = padding_length(text, pos)) {
      pos += length;
    } else {
      out += text[pos++];
    }
  }
  return out;
}

std::string string_capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return without_padding(value);
}

std::string with_parameters(const std::string& format, int a, int b = 0, int c = 0, int d = 0) {
  if (format.empty()) return {};
  const char* result = tiparm(format.c_str(), a, b, c, d);
  return result ? without_padding(result) : "";
}

}  // namespace

std::string TerminalCaps::move_to(int row, int col) const {
  return with_parameters(cursor_address, row - 1, col - 1);
}
std::string TerminalCaps::foreground(int colour) const {
  return with_parameters(set_foreground, colour);
}
std::string TerminalCaps::background(int colour) const {
  return with_parameters(set_background, colour);
}
std::string TerminalCaps::redefine(int index, std::uint32_t rgb) const {
  // initc takes the components on a scale of 0 to 1000.
  // Rounded up, so that the terminal's conversion back to 0-255 gives the value itself.
  auto scale = [&](int shift) {
    return static_cast<int>((((rgb >> shift) & 0xFF) * 1000 + 254) / 255);
  };
  return with_parameters(initialize_colour, index, scale(16), scale(8), scale(0));
}

TerminalCaps read_terminal_caps(const std::string& term, Language language) {
  int error = 0;
  TERMINAL* previous = set_curterm(nullptr);
  use_env(FALSE);  // lines and cols as the entry gives them, not the terminal's size at this moment
  if (setupterm(term.c_str(), STDOUT_FILENO, &error) != OK) {
    set_curterm(previous);
    throw std::runtime_error(filled(frontend_texts(language).terminal_type_unknown, {term}));
  }
  TerminalCaps caps;
  caps.name = term;
  caps.colours = tigetnum("colors");
  if (caps.colours < 0) caps.colours = 0;
  caps.cursor_address = string_capability("cup");
  caps.set_foreground = string_capability("setaf");
  caps.set_background = string_capability("setab");
  caps.initialize_colour = string_capability("initc");
  caps.original_colours = string_capability("oc");
  caps.can_redefine_colours =
      tigetflag("ccc") > 0 && !caps.initialize_colour.empty() && !caps.original_colours.empty();
  caps.exit_attributes = string_capability("sgr0");
  caps.bold = string_capability("bold");
  caps.hide_cursor = string_capability("civis");
  caps.show_cursor = string_capability("cnorm");
  caps.enter_full_screen = string_capability("smcup");
  caps.exit_full_screen = string_capability("rmcup");
  caps.clear_screen = string_capability("clear");
  caps.no_auto_margins = string_capability("rmam");
  caps.auto_margins = string_capability("smam");
  caps.lines = std::max(tigetnum("lines"), 0);  // -1 or -2 when the entry has none
  caps.columns = std::max(tigetnum("cols"), 0);

  const std::pair<const char*, KeyString> keys[] = {
      {"kf1", function_key(1)},
      {"kf2", function_key(2)},
      {"kf3", function_key(3)},
      {"kf4", function_key(4)},
      {"kf5", function_key(5)},
      {"kf6", function_key(6)},
      {"kf7", function_key(7)},
      {"kf8", function_key(8)},
      {"kf9", function_key(9)},
      {"kf10", function_key(10)},
      {"kf11", function_key(11)},
      {"kf12", function_key(12)},
      {"kcuu1", extended_key(scan::kUp)},
      {"kcud1", extended_key(scan::kDown)},
      {"kcub1", extended_key(scan::kLeft)},
      {"kcuf1", extended_key(scan::kRight)},
      {"kpp", extended_key(scan::kPgUp)},
      {"knp", extended_key(scan::kPgDn)},
      {"khome", extended_key(scan::kHome)},
      {"kend", extended_key(scan::kEnd)},
      {"kich1", extended_key(scan::kIns)},
      {"kdch1", extended_key(scan::kDel)},
      {"ka1", extended_key(scan::kHome)},
      {"ka3", extended_key(scan::kPgUp)},
      {"kc1", extended_key(scan::kEnd)},
      {"kc3", extended_key(scan::kPgDn)},
      {"kbs", ordinary_key(code::kBackspace)},
      {"kent", ordinary_key(code::kEnter)},
  };
  for (const auto& [name, key] : keys) {
    std::string sequence = string_capability(name);
    if (!sequence.empty()) caps.keys.emplace_back(std::move(sequence), key);
  }
  del_curterm(cur_term);
  set_curterm(previous);
  if (caps.cursor_address.empty())
    throw std::runtime_error(filled(frontend_texts(language).terminal_no_cursor, {term}));
  return caps;
}

}  // namespace platform
