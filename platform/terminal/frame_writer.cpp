#include "platform/terminal/frame_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/palette.h"

namespace platform {
namespace {

// Glyphs that every terminal draws one cell wide; after any other glyph the cursor position is
// not trusted and the next cell is addressed explicitly.
bool surely_narrow(char32_t glyph) {
  return glyph < 0x7F || (glyph >= 0xA0 && glyph <= 0xFF) || (glyph >= 0x400 && glyph <= 0x4FF) ||
         (glyph >= 0x2500 && glyph <= 0x259F) || (glyph >= 0x2800 && glyph <= 0x28FF);
}

}  // namespace

FrameWriter::FrameWriter(const TerminalCaps& caps, ColourDepth depth) : caps_(caps), depth_(depth) {
  for (std::size_t colour = 0; colour < 16; ++colour) {
    int vga = static_cast<int>(colour);
    foreground_number_[colour] = terminal_colour(depth_, vga);
    // Backgrounds are 0-7 on the PC; on 8 colours the bright ones would need blink.
    background_number_[colour] =
        terminal_colour(depth_, depth_ == ColourDepth::kEightBold ? vga & 7 : vga);
    foreground_[colour] = caps_.foreground(foreground_number_[colour]);
    background_[colour] = caps_.background(background_number_[colour]);
  }
}

std::string FrameWriter::start() {
  std::string out = caps_.enter_full_screen + caps_.no_auto_margins + caps_.hide_cursor;
  if (depth_ == ColourDepth::kRedefined)
    for (int colour = 0; colour < 16; ++colour)
      out += caps_.redefine(terminal_colour(depth_, colour),
                            kVgaPalette[static_cast<std::size_t>(colour)]);
  cursor_visible_ = 0;
  invalidate();
  return out;
}

std::string FrameWriter::finish() const {
  std::string out = caps_.exit_attributes;
  if (depth_ == ColourDepth::kRedefined) out += caps_.original_colours;
  out += caps_.auto_margins + caps_.show_cursor;
  // A terminal without a second screen to go back to (the Linux console) would keep the program's
  // screen under the shell's prompt and the credit line: it is cleared instead.
  out += caps_.exit_full_screen.empty() ? caps_.clear_screen : caps_.exit_full_screen;
  return out;
}

void FrameWriter::reset_pen(std::string& out) {
  out += caps_.exit_attributes;
  pen_valid_ = false;
  pen_bold_ = false;
}

void FrameWriter::set_pen(std::string& out, const ShownCell& cell) {
  bool bold = bright_in_bold(depth_, cell.fg);
  if (pen_bold_ && !bold) reset_pen(out);  // only sgr0 ends bold
  if (bold && !pen_bold_) {
    out += caps_.bold;
    pen_bold_ = true;
  }
  // Compared as terminal colours: on 8 colours, bright and dark share one.
  int fg = foreground_number_[cell.fg & 15];
  int bg = background_number_[cell.bg & 15];
  if (!pen_valid_ || fg != pen_fg_) out += foreground_[cell.fg & 15];
  if (!pen_valid_ || bg != pen_bg_) out += background_[cell.bg & 15];
  pen_fg_ = fg;
  pen_bg_ = bg;
  pen_valid_ = true;
}

std::string FrameWriter::frame(std::span<const ShownCell> cells, int width, ShownCursor cursor) {
  std::string out;
  if (!shown_valid_ || shown_width_ != width || shown_.size() != cells.size()) {
    reset_pen(out);
    out += caps_.clear_screen;
    at_row_ = at_col_ = 0;
    shown_.assign(cells.size(), ShownCell{});
    shown_width_ = width;
    for (std::size_t i = 0; i < cells.size(); ++i) shown_[i].glyph = 0;  // differs from any cell
    shown_valid_ = true;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const ShownCell& cell = cells[i];
    if (cell == shown_[i]) continue;
    int row = static_cast<int>(i) / width + 1;
    int col = static_cast<int>(i) % width + 1;
    if (row != at_row_ || col != at_col_) out += caps_.move_to(row, col);
    set_pen(out, cell);
    out += utf8_from_unicode(cell.glyph);
    shown_[i] = cell;
    at_row_ = row;
    at_col_ = col < width && surely_narrow(cell.glyph) ? col + 1 : 0;
  }
  if (cursor.visible) {
    if (cursor.row != at_row_ || cursor.col != at_col_)
      out += caps_.move_to(cursor.row, cursor.col);
    at_row_ = cursor.row;
    at_col_ = cursor.col;
    if (cursor_visible_ != 1) out += caps_.show_cursor;
    cursor_visible_ = 1;
  } else if (cursor_visible_ != 0) {
    out += caps_.hide_cursor;
    cursor_visible_ = 0;
  }
  return out;
}

std::string FrameWriter::notice(const std::string& utf8_text, int columns, int rows) {
  std::string out;
  reset_pen(out);
  out += caps_.clear_screen;
  // Wrapped at blanks to the width (a word longer than a line is cut), as many lines as fit.
  std::vector<std::string> lines(1);
  std::size_t line_length = 0;
  std::string word;
  std::size_t word_length = 0;
  const auto width = static_cast<std::size_t>(std::max(columns, 1));
  const auto end_word = [&] {
    if (word.empty()) return;
    if (line_length > 0 && line_length + 1 + word_length > width) {
      lines.emplace_back();
      line_length = 0;
    }
    if (line_length > 0) {
      lines.back() += ' ';
      ++line_length;
    }
    for (std::size_t pos = 0; pos < word.size() && line_length < width;) {
      const std::size_t start = pos;
      if (!decode_utf8(word, pos)) pos = start + 1;
      lines.back().append(word, start, pos - start);
      ++line_length;
    }
    word.clear();
    word_length = 0;
  };
  for (std::size_t pos = 0; pos < utf8_text.size();) {
    if (utf8_text[pos] == ' ') {
      end_word();
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    if (!decode_utf8(utf8_text, pos)) pos = start + 1;
    word.append(utf8_text, start, pos - start);
    ++word_length;
  }
  end_word();
  for (std::size_t row = 0; row < lines.size() && row < static_cast<std::size_t>(std::max(rows, 1));
       ++row)
    out += caps_.move_to(static_cast<int>(row) + 1, 1) + lines[row];
  if (cursor_visible_ != 0) out += caps_.hide_cursor;
  cursor_visible_ = 0;
  at_row_ = at_col_ = 0;
  invalidate();
  return out;
}

}  // namespace platform
