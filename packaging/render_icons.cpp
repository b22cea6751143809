// Renders a program's desktop icons from its own main menu (platform/files/program_icon.h) in
// each size of the hicolor icon theme. Usage: render_icons PROGRAM OUTPUT_DIR, which writes
// OUTPUT_DIR/SIZExSIZE/apps/PROGRAM.png for every size.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/png_file.h"
#include "platform/files/program_icon.h"
#include "platform/program.h"
#include "programs/program_list.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: render_icons PROGRAM OUTPUT_DIR\n");
    return 2;
  }
  const std::string_view program = argv[1];
  const programs::ProgramDescriptor* descriptor = programs::find_program(program);
  if (descriptor == nullptr) {
    std::fprintf(stderr, "render_icons: unknown program '%s'\n", argv[1]);
    return 2;
  }
  // The main menu in the course's language.
  const platform::ProgramBody body = [descriptor](platform::Adapter& adapter,
                                                  platform::Frontend& frontend) {
    descriptor->run_watched_in(platform::Language::kRussian, adapter, frontend, {});
  };
  try {
    const platform::Image picture = platform::first_screen(body);
    for (int size : kSizes) {
      const std::filesystem::path directory = std::filesystem::path(argv[2]) /
                                              (std::to_string(size) + "x" + std::to_string(size)) /
                                              "apps";
      std::filesystem::create_directories(directory);
      platform::write_png((directory / (std::string(program) + ".png")).string(),
                          platform::icon_from(picture, size));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "render_icons: %s\n", error.what());
    return 1;
  }
  return 0;
}
