#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxTemporaryNames = 1000;
constexpr std::size_t kMaxNameInTemporary = 200;  // keeps the temporary name within NAME_MAX
constexpr int kMaxLinks = 40;                     // as the system's own limit on a path's links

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

// The temporary files that exist at the moment, which a signal that ends the process removes
// first. A signal handler can reach only static storage, hence these few process-wide slots; a
// file that finds none free is only removed when the process survives.
constexpr int kRemovingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE, SIGALRM,
                                    SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};
constexpr int kSignalCount = static_cast<int>(std::size(kRemovingSignals));
std::atomic<const char*> g_temporary_names[16];
struct sigaction g_previous_actions[kSignalCount];
bool g_handled[kSignalCount];
std::mutex g_registry_mutex;
int g_registered = 0;

void remove_temporary_files_and_go_on(int sig) {
  const int saved_errno = errno;
  for (auto& name : g_temporary_names)
    if (const char* path = name.exchange(nullptr)) ::unlink(path);
  for (int i = 0; i < kSignalCount; ++i) {
    if (kRemovingSignals[i] != sig) continue;
    // What was there before (the default action, or a front end's own handler) takes the signal
    // as soon as this handler returns.
    sigaction(sig, &g_previous_actions[i], nullptr);
    raise(sig);
  }
  errno = saved_errno;
}

// Registers a temporary file's name for removal by a fatal signal; null when no slot is free.
std::atomic<const char*>* register_temporary(const char* path) {
  std::lock_guard lock(g_registry_mutex);
  std::atomic<const char*>* slot = nullptr;
  for (auto& name : g_temporary_names) {
    const char* empty = nullptr;
    if (name.compare_exchange_strong(empty, path)) {
      slot = &name;
      break;
    }
  }
  if (!slot) return nullptr;
  if (g_registered++ == 0) {
    for (int i = 0; i < kSignalCount; ++i) {
      struct sigaction previous {};
      g_handled[i] = sigaction(kRemovingSignals[i], nullptr, &previous) == 0 &&
                     previous.sa_handler != SIG_IGN;  // an ignored signal stays so
      if (!g_handled[i]) continue;
      g_previous_actions[i] = previous;
      struct sigaction action {};
      action.sa_handler = remove_temporary_files_and_go_on;
      sigfillset(&action.sa_mask);
      action.sa_flags = SA_RESTART;
      sigaction(kRemovingSignals[i], &action, nullptr);
    }
  }
  return slot;
}

void unregister_temporary(std::atomic<const char*>* slot) {
  std::lock_guard lock(g_registry_mutex);
  slot->store(nullptr);
  if (--g_registered == 0)
    for (int i = 0; i < kSignalCount; ++i)
      if (g_handled[i]) sigaction(kRemovingSignals[i], &g_previous_actions[i], nullptr);
}

// Writes all of `bytes` to `fd`; the errno value of a failure, or 0.
int write_all(int fd, std::string_view bytes) {
  FileSizeSignalIgnored file_size_limit_reported;
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, std::min<std::size_t>(left, 1 << 30));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return 0;
}

// The file the bytes are written to beside the target, removed again unless it was moved into
// place.
class TemporaryFile {
 public:
  // `target`: the name the user gave, for messages; `place`: the file to replace.
  TemporaryFile(const fs::path& target, const fs::path& place) : target_(target), place_(place) {
    const std::string name = place.filename().string();
    if (name.empty() || name == "." || name == "..") fail(target, EISDIR);
    const fs::path directory = place.has_parent_path() ? place.parent_path() : fs::path(".");
    const std::string prefix = "." + name.substr(0, std::min(name.size(), kMaxNameInTemporary)) +
                               "." + std::to_string(getpid()) + ".";
    int fd = -1;
    for (int attempt = 0; attempt < kMaxTemporaryNames && fd < 0; ++attempt) {
      path_ = (directory / (prefix + std::to_string(attempt) + ".tmp")).string();
      fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && errno != EEXIST) fail(target, errno);
    }
    if (fd < 0) fail(target, EEXIST);
    fd_ = fd;
    slot_ = register_temporary(path_.c_str());
  }

  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (slot_) unregister_temporary(slot_);
    if (!moved_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void write(std::string_view bytes) {
    if (const int error = write_all(fd_, bytes)) fail(target_, error);
  }

  // Gives the file the owner, group and permissions of the one it replaces, as far as the
  // process may; a set-user-ID or set-group-ID bit is never carried over to new content.
  void take_place_of(const struct stat& replaced) {
    if (replaced.st_uid != geteuid() || replaced.st_gid != getegid()) {
      if (::fchown(fd_, replaced.st_uid, replaced.st_gid) != 0)
        (void)::fchown(fd_, static_cast<uid_t>(-1), replaced.st_gid);  // a group of ours
    }
    if (::fchmod(fd_, replaced.st_mode & 0777) != 0) fail(target_, errno);
  }

  // Flushes the bytes to the disk, so that the name never points at a file the system has not
  // yet written, even after a crash.
  void finish() {
    if (::fsync(fd_) != 0) fail(target_, errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(target_, errno);
  }

  // Renames the file over the one it replaces.
  void move_into_place() {
    // A signal removed it, and the process went on.
    if (slot_ && slot_->load() == nullptr) fail(target_, EINTR);
    if (::rename(path_.c_str(), place_.c_str()) != 0) fail(target_, errno);
    moved_ = true;
  }

  // Links the file under the target's name, which must not exist yet; false when it does.
  bool link_as_new() {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, place_.c_str(), RENAME_NOREPLACE) == 0) {
      moved_ = true;
      return true;
    }
    if (errno == EEXIST) return false;
    // Some file systems cannot rename without replacing; a hard link is as safe there.
    if (errno != EINVAL && errno != ENOSYS) fail(target_, errno);
#endif
    if (::link(path_.c_str(), place_.c_str()) != 0) {
      if (errno == EEXIST) return false;
      fail(target_, errno);
    }
    return true;  // the temporary name is removed, the linked name stays
  }

 private:
  fs::path target_;
  fs::path place_;
  std::string path_;
  int fd_ = -1;
  std::atomic<const char*>* slot_ = nullptr;
  bool moved_ = false;
};

// Where a name leads: the file at the end of its symbolic links (which need not exist yet), and
// whether it is to be written as it stands rather than replaced.
struct Destination {
  fs::path place;
  bool as_it_stands = false;
};

Destination destination_of(const fs::path& path) {
  struct stat status {};
  // A device, FIFO or socket, whether named or reached through links.
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
    return {path, true};
  fs::path place = path;
  for (int links = 0;; ++links) {
    if (::lstat(place.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {place, false};
    if (links == kMaxLinks) fail(path, ELOOP);
    // The links of /proc and /dev/fd stand for files the process has open (/dev/stdout): their
    // text may name no file at all ("pipe:[…]"), and the open file is what is meant.
    if (place.string().starts_with("/proc/")) return {path, true};
    std::string text(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) + 256, '\0');
    const ssize_t length = ::readlink(place.c_str(), text.data(), text.size());
    if (length < 0) fail(path, errno);
    text.resize(static_cast<std::size_t>(length));
    const fs::path next(text);
    place = next.is_absolute() ? next : place.parent_path() / next;
  }
}

// Opens a device, FIFO or open file of the process for writing; a socket is connected to.
int open_as_it_stands(const fs::path& target, const fs::path& place) {
  struct stat status {};
  if (::stat(place.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (place.string().size() >= sizeof address.sun_path) fail(target, ENAMETOOLONG);
    std::strcpy(address.sun_path, place.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) fail(target, errno);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      const int error = errno;
      ::close(fd);
      fail(target, error);
    }
    return fd;
  }
  int fd;
  do fd = ::open(place.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_TRUNC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) fail(target, errno);
  return fd;
}

void write_as_it_stands(const fs::path& target, const fs::path& place, std::string_view bytes) {
  const int fd = open_as_it_stands(target, place);
  int error = write_all(fd, bytes);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error) fail(target, error);
}

}  // namespace

struct PendingFile::State {
  fs::path target;
  Destination destination;
  std::string bytes;  // for a destination written as it stands
  std::unique_ptr<TemporaryFile> temporary;
};

PendingFile::PendingFile(const fs::path& path, std::string_view bytes)
    : state_(std::make_unique<State>()) {
  state_->target = path;
  state_->destination = destination_of(path);
  if (state_->destination.as_it_stands) {
    state_->bytes = bytes;
    return;
  }
  state_->temporary = std::make_unique<TemporaryFile>(path, state_->destination.place);
  state_->temporary->write(bytes);
  struct stat replaced {};
  if (::stat(state_->destination.place.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode))
    state_->temporary->take_place_of(replaced);
  state_->temporary->finish();
}

PendingFile::PendingFile(PendingFile&&) noexcept = default;
PendingFile& PendingFile::operator=(PendingFile&&) noexcept = default;
PendingFile::~PendingFile() = default;

void PendingFile::commit() {
  if (state_->destination.as_it_stands)
    write_as_it_stands(state_->target, state_->destination.place, state_->bytes);
  else
    state_->temporary->move_into_place();
}

void write_whole_file(const fs::path& path, std::string_view bytes) {
  PendingFile(path, bytes).commit();
}

bool write_new_whole_file(const fs::path& path, std::string_view bytes) {
  TemporaryFile temporary(path, path);
  temporary.write(bytes);
  temporary.finish();
  return temporary.link_as_new();
}

int write_standard_output(std::string_view bytes) {
  FileSizeSignalIgnored file_size_limit_reported;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0)
    return errno != 0 ? errno : EIO;
  return 0;
}

}  // namespace platform
