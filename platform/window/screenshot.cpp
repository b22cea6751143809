#include "platform/window/screenshot.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/headless/png_file.h"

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
  for (int number = 1; number <= kMaxNumber; ++number) {
    const std::filesystem::path path = dir / screenshot_name(program, local, number);
    std::error_code error;  // a directory that cannot be read is reported by the writing
    if (std::filesystem::exists(path, error)) continue;
    write_png(path.string(), image);
    return path.string();
  }
  throw std::runtime_error("cannot save a screenshot in " + dir.string() +
                           ": too many pictures in one second");
}

}  // namespace platform
