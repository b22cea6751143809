#include "platform/window/screenshot.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "platform/headless/png_file.h"
#include "platform/whole_file.h"

namespace platform {

namespace {
constexpr int kMaxNumber = 1000;
}

std::string screenshot_name(std::string_view program, const std::tm& time, int number) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", time.tm_year + 1900,
                time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  std::string name(program);
  name += '-';
  name += stamp;
  if (number > 1) name += '-' + std::to_string(number);
  return name + ".png";
}

std::string save_screenshot(const std::string& directory, std::string_view program,
                            const Image& image, std::time_t now) {
  std::tm local{};
  if (!localtime_r(&now, &local)) throw std::runtime_error("cannot read the local time");
  const std::filesystem::path dir = directory.empty() ? "." : directory;
  const std::string bytes = png_bytes(image);
  for (int number = 1; number <= kMaxNumber; ++number) {
    const std::filesystem::path path = dir / screenshot_name(program, local, number);
    if (write_new_whole_file(path, bytes)) return path.string();
  }
  throw std::runtime_error("cannot save a screenshot in " + dir.string() +
                           ": too many pictures in one second");
}

}  // namespace platform
