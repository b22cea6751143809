/*
 * Encodes the picture as PNG in memory before any file is written, so a failure there leaves
 * nothing behind; both functions use the same extension.
 */
#include "platform/window/screenshot.h"

#include "platform/files/png_file.h"
#include "platform/saved_file.h"

namespace platform {

std::string screenshot_name(std::string_view program, const std::tm& time, int number) {
  return saved_file_name(program, time, number, "png");
}

std::string save_screenshot(const std::string& directory, std::string_view program,
                            const Image& image, std::time_t now) {
  return save_new_file(directory, program, "png", png_bytes(image), now);
}

}  // namespace platform
