// The 8 x 16 character font of the emulated adapter: one glyph for every CP866 code, row 0 at the
// top, bit 7 of each byte the leftmost pixel. The table is generated at build time from a Debian
// console font.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

using Glyph = std::array<std::uint8_t, 16>;

const std::array<Glyph, 256>& vga_font() noexcept;

}  // namespace platform
