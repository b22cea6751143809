/*
 * Starts a program with its output sent to scratch files, waits for it, then reads the files back
 * and deletes them. Files take any amount of output, where a pipe could fill up and block the
 * child while the parent is still waiting. The scratch names come from one directory, made at the
 * first request and shared by the whole process.
 */
#include "tests/support/run_binary.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test_support {

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  // An empty or unopened file inserts nothing and only sets the fail bit of `content`, so the
  // result is "".
  content << file.rdbuf();
  return content.str();
}

namespace {

// A directory of this test process's own: mkdtemp makes one that no other process has, not even
// an earlier test with the same pid that left its files behind; it goes, with all in it, when the
// process ends (not when a child forked from it does).
class ScratchDirectory {
 public:
  ScratchDirectory() {
    const char* dir = std::getenv("TMPDIR");
    std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/test_XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory " + pattern);
    path_ = pattern;
  }
  ~ScratchDirectory() {
    if (getpid() != owner_) return;
    // With an error code remove_all reports a failure there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  pid_t owner_ = getpid();
  std::string path_;
};

}  // namespace

std::string scratch_path(const std::string& name) {
  static const ScratchDirectory directory;
  // The number keeps equal names apart, as in 0_stdout and 2_stdout, and being atomic it does so
  // between threads too.
  static std::atomic<int> counter{0};
  return directory.path() + "/" + std::to_string(counter++) + "_" + name;
}

BinaryRun run_binary(const std::string& path, const std::vector<std::string>& args,
                     const std::string& directory, const std::string& output) {
  const std::string out_path = scratch_path("stdout"), err_path = scratch_path("stderr");
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  // posix_spawn finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output.empty())
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order they were added, so a relative `output` is opened from the test's
  // directory before the child changes to its own.
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  pid_t pid;
  int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number; `pid` is set only when that is 0.
  if (spawned != 0) throw std::runtime_error("cannot start " + path);

  BinaryRun run;
  int wait_status = 0;
  // A child killed by a signal fails WIFEXITED and leaves the status at -1.
  if (waitpid(pid, &wait_status, 0) == pid && WIFEXITED(wait_status))
    run.status = WEXITSTATUS(wait_status);
  // When `output` is given this file was never made, and `out` stays empty.
  run.out = read_file(out_path);
  run.err = read_file(err_path);
  unlink(out_path.c_str());
  unlink(err_path.c_str());
  return run;
}

}  // namespace test_support
