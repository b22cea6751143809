// Renders a program's desktop icons from its own screen: the headless picture of its main menu,
// the middle square of the text page, scaled down by area averaging to each size of the hicolor
// icon theme. Usage: render_icons PROGRAM OUTPUT_DIR, which writes
// OUTPUT_DIR/SIZExSIZE/apps/PROGRAM.png for every size.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/adapter.h"
#include "platform/headless/headless_frontend.h"
#include "platform/headless/png_file.h"
#include "platform/launcher.h"
#include "platform/picture.h"
#include "programs/signal_synthesis.h"
#include "programs/transient_analysis.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The `side` x `side` square of `picture` from (`left`, `top`) as a `size` x `size` image, each
// pixel the mean of the source pixels it covers.
platform::Image scaled_square(const platform::Image& picture, int left, int top, int side,
                              int size) {
  platform::Image icon{size, size, std::vector<std::uint32_t>(std::size_t(size) * size)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int x0 = left + x * side / size, x1 = left + (x + 1) * side / size;
      const int y0 = top + y * side / size, y1 = top + (y + 1) * side / size;
      std::uint64_t sum[3] = {0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int channel = 0; channel < 3; ++channel)
            sum[channel] += (picture.at(sx, sy) >> (16 - 8 * channel)) & 0xFF;
      const std::uint64_t count = std::uint64_t(x1 - x0) * std::uint64_t(y1 - y0);
      std::uint32_t rgb = 0;
      for (int channel = 0; channel < 3; ++channel)
        rgb = rgb << 8 | static_cast<std::uint32_t>((sum[channel] + count / 2) / count);
      icon.rgb[std::size_t(y) * size + x] = rgb;
    }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: render_icons signal_synthesis|transient_analysis OUTPUT_DIR\n");
    return 2;
  }
  const std::string_view program = argv[1];
  platform::ProgramBody body;
  if (program == programs::kSignalSynthesisInfo.name)
    body = programs::run_signal_synthesis;
  else if (program == programs::kTransientAnalysisInfo.name)
    body = programs::run_transient_analysis;
  else {
    std::fprintf(stderr, "render_icons: unknown program '%s'\n", argv[1]);
    return 2;
  }
  try {
    // No keys: the run ends as the program waits on its main menu.
    platform::Adapter adapter;
    platform::HeadlessFrontend frontend({});
    const platform::RunResult run = platform::run_program(body, adapter, frontend);
    if (!run.error.empty()) throw std::runtime_error(run.error);
    const platform::Image picture = platform::render_picture(adapter);
    const int side = picture.height;
    for (int size : kSizes) {
      const std::filesystem::path directory = std::filesystem::path(argv[2]) /
                                              (std::to_string(size) + "x" + std::to_string(size)) /
                                              "apps";
      std::filesystem::create_directories(directory);
      platform::write_png((directory / (std::string(program) + ".png")).string(),
                          scaled_square(picture, (picture.width - side) / 2, 0, side, size));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "render_icons: %s\n", error.what());
    return 1;
  }
  return 0;
}
