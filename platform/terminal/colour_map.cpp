#include "platform/terminal/colour_map.h"

#include <limits>

#include "platform/palette.h"

namespace platform {
namespace {

constexpr std::uint32_t kDarkestDirectBlack = 0x010101;
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
// The VGA numbers its colours blue = 1, red = 4; ANSI the other way round.
constexpr std::array<int, 16> kVgaToAnsi = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

constexpr long distance(std::uint32_t a, std::uint32_t b) {
  long total = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    long d = static_cast<long>((a >> shift) & 0xFF) - static_cast<long>((b >> shift) & 0xFF);
    total += d * d;
  }
  return total;
}

constexpr std::uint32_t xterm_value(int index) {
  if (index >= 232) {
    auto level = static_cast<std::uint32_t>(8 + 10 * (index - 232));
    return level << 16 | level << 8 | level;
  }
  int cube = index - 16;
  auto r = static_cast<std::uint32_t>(kCubeLevels[static_cast<std::size_t>(cube / 36)]);
  auto g = static_cast<std::uint32_t>(kCubeLevels[static_cast<std::size_t>(cube / 6 % 6)]);
  auto b = static_cast<std::uint32_t>(kCubeLevels[static_cast<std::size_t>(cube % 6)]);
  return r << 16 | g << 8 | b;
}

constexpr int nearest_index(std::uint32_t rgb) {
  int best = 16;
  long best_distance = std::numeric_limits<long>::max();
  for (int index = 16; index < 256; ++index) {
    long d = distance(rgb, xterm_value(index));
    if (d < best_distance) {
      best = index;
      best_distance = d;
    }
  }
  return best;
}

// The search over 240 colours, done for the 16 VGA colours when the program is compiled: a
// terminal's start-up asks for them dozens of times.
constexpr std::array<int, 16> kNearestToVga = [] {
  std::array<int, 16> nearest{};
  for (std::size_t colour = 0; colour < 16; ++colour)
    nearest[colour] = nearest_index(kVgaPalette[colour]);
  return nearest;
}();

}  // namespace

ColourDepth choose_colour_depth(int colours, bool can_redefine_and_reset) {
  if (colours >= (1 << 24)) return ColourDepth::kDirect;
  if (colours >= 256)
    return can_redefine_and_reset ? ColourDepth::kRedefined : ColourDepth::kIndexed256;
  if (colours >= 16) return ColourDepth::kSixteen;
  return ColourDepth::kEightBold;
}

std::uint32_t xterm_colour(int index) {
  return xterm_value(index);
}

int nearest_xterm_index(std::uint32_t rgb) {
  return nearest_index(rgb);
}

int terminal_colour(ColourDepth depth, int vga_colour) {
  auto colour = static_cast<std::size_t>(vga_colour & 15);
  switch (depth) {
    case ColourDepth::kDirect:
      // Direct-colour terminal types take the values 0-7 as the terminal's own, themable colours
      // (ANSI 0-7), so black goes as the nearest value they take as a colour, 0x010101.
      return static_cast<int>(kVgaPalette[colour] < 8 ? kDarkestDirectBlack : kVgaPalette[colour]);
    case ColourDepth::kRedefined:
    case ColourDepth::kIndexed256:
      return kNearestToVga[colour];
    case ColourDepth::kSixteen:
      return kVgaToAnsi[colour];
    case ColourDepth::kEightBold:
      return kVgaToAnsi[colour] & 7;
  }
  return 0;
}

int nearest_vga_colour(std::uint32_t rgb) {
  int best = 0;
  for (int colour = 1; colour < 16; ++colour)
    if (distance(rgb, kVgaPalette[static_cast<std::size_t>(colour)]) <
        distance(rgb, kVgaPalette[static_cast<std::size_t>(best)]))
      best = colour;
  return best;
}

}  // namespace platform
