// Files the programs write (screen dumps, pictures, screenshots, exports) are written whole or not
// at all: the bytes go to a temporary file beside the target, which is flushed to the disk and
// then renamed into place. A write that fails (a full disk, a file-size limit, a directory that
// cannot be written) leaves whatever was there untouched and no temporary file behind.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A file that could not be written; the message names the file and the reason, e.g.
// "cannot write out/screen.png: No space left on device".
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  FileWriteError(const std::string& message, int error, std::string path = {})
      : std::runtime_error(message), error_(error), path_(std::move(path)) {}
  // The errno value of the failure, 0 when it is not known.
  int error() const { return error_; }
  // The file, when it is known (so that the message can be told in another language).
  const std::string& path() const { return path_; }

 private:
  int error_ = 0;
  std::string path_;
};

// Writes `bytes` as the file `path`, replacing the file there if there is one (keeping its
// permissions). Throws FileWriteError when it cannot.
void write_whole_file(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` as the new file `path`, which must not exist yet: returns false, changing
// nothing, when something of that name exists (the caller chooses another name). Throws
// FileWriteError when it cannot write.
bool write_new_whole_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
