// How the 16 colours of the PC's text palette are shown on a terminal of a given colour depth.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

enum class ColourDepth {
  kDirect,      // 24-bit colour: the exact VGA values
  kRedefined,   // 256 colours that may be redefined: the nearest indices, set to the exact values
  kIndexed256,  // 256 fixed colours: the nearest indices outside the user's themable 0-15
  kSixteen,     // the terminal's own 16 colours
  kEightBold,   // 8 colours; bright foregrounds are the dark ones in bold
};

// The colour depth for a terminal with `colours` colours that can (or cannot) redefine them and
// reset them afterwards.
ColourDepth choose_colour_depth(int colours, bool can_redefine_and_reset);

// The index among xterm's colours 16..255 (6 x 6 x 6 cube and grey ramp) nearest to 0xRRGGBB.
int nearest_xterm_index(std::uint32_t rgb);
// The RGB value xterm gives the colour index 16..255.
std::uint32_t xterm_colour(int index);

// The terminal colour number of each VGA colour (0-15) in a depth: the 256-colour index, the
// ANSI number 0-15, or for kEightBold the ANSI number 0-7 (the bold flag is bright_in_bold).
// For kDirect the value is the VGA colour's 0xRRGGBB (black as 0x010101, see colour_map.cpp).
int terminal_colour(ColourDepth depth, int vga_colour);
inline bool bright_in_bold(ColourDepth depth, int vga_colour) {
  return depth == ColourDepth::kEightBold && vga_colour >= 8;
}

// The nearest of the 16 VGA colours to 0xRRGGBB.
int nearest_vga_colour(std::uint32_t rgb);

}  // namespace platform
