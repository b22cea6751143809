// The character cells the terminal shows for the adapter: the text page as it is, or the graphics
// screen as a Unicode braille picture (each terminal cell 2 x 4 dots; a dot is lit when a pixel
// under it is, strokes two pixels thick are drawn a dot thicker and a dotted grid is thinned, so
// the curve stands out) with the text labels written on it put back as characters on the rows of
// the lines they label, so they stay readable.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/adapter.h"
#include "platform/terminal/frame_writer.h"

namespace platform {

// The 25 x 80 text page; blinking characters are hidden when `blink_visible` is false.
std::vector<ShownCell> text_cells(const Adapter& adapter, bool blink_visible);

// A text cell found on the graphics screen (80 x 30 cells of 8 x 16 pixels).
struct GraphicsLabel {
  int row = 1;  // 1..30
  int col = 1;  // 1..80
  std::uint8_t code = 0;
};
// The characters that the font drew on the graphics screen, found by their glyphs (a line drawn
// over a character afterwards does not hide it).
std::vector<GraphicsLabel> find_graphics_labels(const Adapter& adapter);

// The graphics screen as 25 x 80 braille cells with its labels, and over it the text cells that
// were written on the text page while the graphics screen is shown.
std::vector<ShownCell> braille_cells(const Adapter& adapter, bool blink_visible);

}  // namespace platform
