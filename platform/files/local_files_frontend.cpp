/*
 * Saves files through save_into_directory with the current time, and makes a screen picture into
 * PNG bytes in memory first, so that a failure there touches no file.
 */
#include "platform/files/local_files_frontend.h"

#include <ctime>
#include <string>

#include "platform/files/png_file.h"
#include "platform/picture.h"

namespace platform {

SavedFile LocalFilesFrontend::save_file(std::string_view stem, std::string_view extension,
                                        std::string_view bytes) {
  return save_into_directory(directory_, stem, extension, bytes, std::time(nullptr));
}

SavedFile LocalFilesFrontend::save_screen_picture(std::string_view stem, const Adapter& adapter) {
  std::string bytes;
  try {
    bytes = png_bytes(render_picture(adapter));
  } catch (const std::exception& error) {
    // The caller learns of the failure from the outcome, not from an exception.
    return {SavedFile::Outcome::kFailed, "", error.what()};
  }
  return save_file(stem, "png", bytes);
}

}  // namespace platform
