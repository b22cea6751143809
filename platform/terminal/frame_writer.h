// Turns the picture the terminal should show into the bytes that make it do so. It remembers what
// it sent last (cells, colours, cursor), so each frame carries only the cells that changed, and
// the whole frame is one string, written with one write.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/terminal/colour_map.h"
#include "platform/terminal/terminal_caps.h"

namespace platform {

// One character cell as the terminal shows it; colours are VGA colour numbers 0-15.
struct ShownCell {
  char32_t glyph = U' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const ShownCell&) const = default;
};

struct ShownCursor {
  int row = 1;  // 1-based
  int col = 1;
  bool visible = false;
};

class FrameWriter {
 public:
  FrameWriter(const TerminalCaps& caps, ColourDepth depth);

  // Takes over the screen (full-screen mode, no auto margins, our colours) / gives it back.
  std::string start();
  std::string finish() const;

  // The bytes that make the terminal show `cells` (`width` cells a row) at its top-left corner,
  // and the cursor.
  std::string frame(std::span<const ShownCell> cells, int width, ShownCursor cursor);
  // The bytes that clear the terminal and show `text` from its first line, wrapped at blanks to
  // a terminal of `columns` × `rows` (the screen is then unknown, so the next frame is drawn
  // whole).
  std::string notice(const std::string& utf8_text, int columns, int rows);
  // Forgets what the terminal shows: the next frame clears it and draws every cell.
  void invalidate() { shown_valid_ = false; }

  ColourDepth depth() const { return depth_; }

 private:
  void set_pen(std::string& out, const ShownCell& cell);
  void reset_pen(std::string& out);

  const TerminalCaps& caps_;
  ColourDepth depth_;
  // The terminal colour numbers and strings of the 16 VGA colours, worked out once.
  std::array<int, 16> foreground_number_{}, background_number_{};
  std::array<std::string, 16> foreground_, background_;
  std::vector<ShownCell> shown_;
  int shown_width_ = 0;
  bool shown_valid_ = false;
  // What the terminal's pen and cursor are now; unknown values force a fresh setting.
  bool pen_valid_ = false;
  int pen_fg_ = -1, pen_bg_ = -1;
  bool pen_bold_ = false;
  int at_row_ = 0, at_col_ = 0;  // 0: unknown
  int cursor_visible_ = -1;      // -1: unknown
};

}  // namespace platform
