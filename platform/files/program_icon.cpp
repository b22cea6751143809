/*
 * Runs a program without a display until it first waits, draws the screen it left, and shrinks the
 * middle square of a picture to an icon by averaging. The two steps are separate, so one picture
 * can serve for icons of several sizes.
 */
#include "platform/files/program_icon.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/adapter.h"
#include "platform/no_display_frontend.h"

namespace platform {

Image first_screen(const ProgramBody& body) {
  // The run ends as the program waits.
  Adapter adapter;
  NoDisplayFrontend frontend;
  const RunResult run = run_program(body, adapter, frontend);
  if (!run.error.empty()) throw std::runtime_error(run.error);
  return render_picture(adapter);
}

Image icon_from(const Image& picture, int size) {
  const int side = std::min(picture.width, picture.height);
  if (size <= 0 || side <= 0) return {};
  // A 640 x 400 picture gives a side of 400, left 120 and top 0.
  const int left = (picture.width - side) / 2, top = (picture.height - side) / 2;
  Image icon{size, size, std::vector<std::uint32_t>(std::size_t(size) * std::size_t(size))};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // With side 400 and size 32, columns 0 and 1 cover source pixels 120-131 and 132-144. The
      // max keeps at least one pixel when the icon is larger than the square, so count is not
      // zero.
      const int x0 = left + x * side / size, x1 = std::max(x0 + 1, left + (x + 1) * side / size);
      const int y0 = top + y * side / size, y1 = std::max(y0 + 1, top + (y + 1) * side / size);
      std::uint64_t sum[3] = {0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int channel = 0; channel < 3; ++channel)
            sum[channel] += (picture.at(sx, sy) >> (16 - 8 * channel)) & 0xFF;
      const std::uint64_t count = std::uint64_t(x1 - x0) * std::uint64_t(y1 - y0);
      std::uint32_t rgb = 0;
      // Adding half of count rounds the mean to the nearest value instead of down.
      for (int channel = 0; channel < 3; ++channel)
        rgb = rgb << 8 | static_cast<std::uint32_t>((sum[channel] + count / 2) / count);
      icon.rgb[std::size_t(y) * std::size_t(size) + std::size_t(x)] = rgb;
    }
  return icon;
}

}  // namespace platform
