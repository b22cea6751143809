#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxTemporaryNames = 1000;
constexpr std::size_t kMaxNameInTemporary = 200;  // keeps the temporary name within NAME_MAX

[[noreturn]] void fail(const fs::path& path, int error) {
  throw FileWriteError("cannot write " + path.string() + ": " + std::strerror(error), error,
                       path.string());
}

// While a file is written, a file-size limit makes the write fail with EFBIG instead of ending
// the process, so that the temporary file is removed and the failure reported.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
#ifdef SIGXFSZ
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    restore_ = sigaction(SIGXFSZ, &ignore, &previous_) == 0;
#endif
  }
  ~FileSizeSignalIgnored() {
#ifdef SIGXFSZ
    if (restore_) sigaction(SIGXFSZ, &previous_, nullptr);
#endif
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
#ifdef SIGXFSZ
  struct sigaction previous_ {};
  bool restore_ = false;
#endif
};

// The file the bytes are written to beside the target, removed again unless it was moved into
// place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& target) : target_(target) {
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..") fail(target, EISDIR);
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = "." + name.substr(0, std::min(name.size(), kMaxNameInTemporary)) +
                               "." + std::to_string(getpid()) + ".";
    int fd = -1;
    for (int attempt = 0; attempt < kMaxTemporaryNames && fd < 0; ++attempt) {
      path_ = directory / (prefix + std::to_string(attempt) + ".tmp");
      fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && errno != EEXIST) fail(target, errno);
    }
    if (fd < 0) fail(target, EEXIST);
    fd_ = fd;
  }

  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!moved_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const fs::path& path() const { return path_; }

  void write_all(std::string_view bytes) {
    FileSizeSignalIgnored file_size_limit_reported;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      const ssize_t written = ::write(fd_, data, std::min<std::size_t>(left, 1 << 30));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) fail(target_, written < 0 ? errno : EIO);
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }

  // Gives the file the permissions of the one it replaces.
  void take_mode_of(const struct stat& replaced) {
    if (::fchmod(fd_, replaced.st_mode & 07777) != 0) fail(target_, errno);
  }

  // Flushes the bytes to the disk, so that the name never points at a file the system has not
  // yet written, even after a crash.
  void finish() {
    if (::fsync(fd_) != 0) fail(target_, errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(target_, errno);
  }

  void moved() { moved_ = true; }

 private:
  fs::path target_;
  fs::path path_;
  int fd_ = -1;
  bool moved_ = false;
};

}  // namespace

void write_whole_file(const fs::path& path, std::string_view bytes) {
  TemporaryFile temporary(path);
  temporary.write_all(bytes);
  struct stat replaced {};
  if (::stat(path.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode))
    temporary.take_mode_of(replaced);
  temporary.finish();
  if (::rename(temporary.path().c_str(), path.c_str()) != 0) fail(path, errno);
  temporary.moved();
}

bool write_new_whole_file(const fs::path& path, std::string_view bytes) {
  TemporaryFile temporary(path);
  temporary.write_all(bytes);
  temporary.finish();
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, temporary.path().c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) ==
      0) {
    temporary.moved();
    return true;
  }
  if (errno == EEXIST) return false;
  // Some file systems cannot rename without replacing; a hard link is as safe there.
  if (errno != EINVAL && errno != ENOSYS) fail(path, errno);
#endif
  if (::link(temporary.path().c_str(), path.c_str()) != 0) {
    if (errno == EEXIST) return false;
    fail(path, errno);
  }
  return true;  // the temporary name is removed, the linked name stays
}

}  // namespace platform
