// Files the programs write (screen dumps, pictures, screenshots, exports) are written whole or not
// at all: the bytes go to a temporary file beside the target, which is flushed to the disk and
// then renamed into place. A write that fails (a full disk, a file-size limit, a directory that
// cannot be written) or a fatal signal meanwhile leaves whatever was there untouched and no
// temporary file behind.
//
// What the name stands for decides what is replaced: a symbolic link is followed and the file it
// leads to replaced, the link kept; a replaced file keeps its owner, group and permission bits
// (but never a set-user-ID or set-group-ID bit); a device, FIFO or socket, or a name that stands
// for an open file of the process (/dev/stdout), is opened and written as it stands. A file with
// other hard links gets a new inode of its own: the other names keep the old content.
#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/language.h"
#include "platform/person_error.h"

namespace platform {

// A file that could not be written; the message names the file and the reason, e.g.
// "cannot write out/screen.png: No space left on device", and is told anew in the run's language
// when the file and the reason are known.
class FileWriteError : public PersonError {
 public:
  explicit FileWriteError(const std::string& message) : PersonError(Kind::kRun, message) {}
  FileWriteError(const std::string& message, int error, std::string path = {})
      : PersonError(Kind::kRun, message), error_(error), path_(std::move(path)) {}
  // The file's bytes could not be made; `cause` says why.
  template <std::derived_from<PersonError> Cause>
  FileWriteError(const std::string& path, const Cause& cause)
      : PersonError(Kind::kRun, "cannot write " + path + ": " + cause.what()),
        path_(path),
        cause_(std::make_shared<Cause>(cause)) {}
  // The errno value of the failure, 0 when it is not known.
  int error() const { return error_; }
  // The file, when it is known (so that the message can be told in another language).
  const std::string& path() const { return path_; }
  // Why the bytes could not be made, or nullptr.
  const PersonError* cause() const { return cause_.get(); }
  // file_not_written (frontend_texts.h).
  std::string told_in(Language language) const override;

 private:
  int error_ = 0;
  std::string path_;
  std::shared_ptr<const PersonError> cause_;
};

// A file written whole but not yet in place, so that a run can put its files in place only once
// everything else it does has succeeded: `commit` renames it into place (a device or FIFO is
// written then); destroyed before, it leaves nothing. Throws FileWriteError when it cannot.
class PendingFile {
 public:
  PendingFile(const std::filesystem::path& path, std::string_view bytes);
  PendingFile(PendingFile&&) noexcept;
  PendingFile& operator=(PendingFile&&) noexcept;
  ~PendingFile();

  void commit();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// Writes `bytes` as the file `path`, replacing what stands there as described above. Throws
// FileWriteError when it cannot.
void write_whole_file(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` as the new file `path`, which must not exist yet: returns false, changing
// nothing, when something of that name exists (the caller chooses another name). Throws
// FileWriteError when it cannot write.
bool write_new_whole_file(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` to standard output and flushes it; a file-size limit fails the write (EFBIG)
// rather than ending the process. Returns 0, or the errno value of the failure.
int write_standard_output(std::string_view bytes);

}  // namespace platform
