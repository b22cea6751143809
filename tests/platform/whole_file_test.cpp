// Files written whole or not at all: what a write leaves behind when it succeeds and when it fails.
#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_binary.h"

namespace {

namespace fs = std::filesystem;
using platform::FileWriteError;
using platform::write_new_whole_file;
using platform::write_whole_file;
using test_support::read_file;

// A scratch directory of the test's own, removed with everything in it.
struct WholeFile : ::testing::Test {
  fs::path dir = test_support::scratch_path("whole_file");
  WholeFile() { fs::create_directory(dir); }
  ~WholeFile() override { fs::remove_all(dir); }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
  }
  void put(const fs::path& path, const std::string& bytes) { write_whole_file(path, bytes); }
};

TEST_F(WholeFile, ReplacesTheOldFileKeepingItsPermissions) {
  const fs::path file = dir / "screen.json";
  write_whole_file(file, "old");
  EXPECT_EQ(read_file(file), "old");
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  write_whole_file(file, std::string(100000, 'n'));
  EXPECT_EQ(read_file(file), std::string(100000, 'n'));
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  write_whole_file(file, "");
  EXPECT_EQ(fs::file_size(file), 0u);
  EXPECT_EQ(names(), std::vector<std::string>{"screen.json"});
}

TEST_F(WholeFile, FailureLeavesTheOldFileAndNoTemporaryAndSaysWhy) {
  const fs::path file = dir / "screen.png";
  put(file, "old");
  fs::create_directory(dir / "taken");
  const struct {
    fs::path path;
    const char* reason;
  } cases[] = {
      {dir / "missing" / "screen.png", "No such file or directory"},
      {dir / "taken", "Is a directory"},  // the rename cannot replace a directory
      {dir / "screen.png" / "x", "Not a directory"},
      {dir / "", "Is a directory"},  // no file name at all
  };
  for (const auto& c : cases) {
    try {
      write_whole_file(c.path, "new");
      ADD_FAILURE() << c.path << " was written";
    } catch (const FileWriteError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("cannot write " + c.path.string() + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
  EXPECT_EQ(read_file(file), "old");
  EXPECT_EQ(names(), (std::vector<std::string>{"screen.png", "taken"}));
}

// In a child process whose files may not grow past 1000 bytes: the write fails with a message
// instead of the process being ended by the limit's signal, and the signal's action is restored.
TEST_F(WholeFile, FileSizeLimitLeavesTheOldFile) {
  const fs::path file = dir / "picture.png";
  put(file, "old");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    int status = 1;
    try {
      write_whole_file(file, std::string(5000, 'n'));
    } catch (const FileWriteError& error) {
      status = std::string(error.what()).find("File too large") != std::string::npos ? 0 : 4;
    }
    struct sigaction action {};
    sigaction(SIGXFSZ, nullptr, &action);
    if (action.sa_handler != SIG_DFL) status = 2;
    _exit(status);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(read_file(file), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"picture.png"});
}

// A file written but not yet committed is nowhere to be seen, and gone with its object.
TEST_F(WholeFile, PendingFileTakesItsPlaceOnlyWhenCommitted) {
  const fs::path file = dir / "graph.png";
  put(file, "old");
  { platform::PendingFile abandoned(file, "new"); }
  EXPECT_EQ(read_file(file), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"graph.png"});
  platform::PendingFile pending(file, "new");
  EXPECT_EQ(read_file(file), "old");
  pending.commit();
  EXPECT_EQ(read_file(file), "new");
  EXPECT_EQ(names(), std::vector<std::string>{"graph.png"});
}

TEST_F(WholeFile, NewFileNeverReplacesWhatIsThere) {
  const fs::path file = dir / "shot.png", link = dir / "link.png";
  EXPECT_TRUE(write_new_whole_file(file, "first"));
  EXPECT_FALSE(write_new_whole_file(file, "second"));
  EXPECT_EQ(read_file(file), "first");
  fs::create_symlink(dir / "nowhere.png", link);  // a dangling link is something too
  EXPECT_FALSE(write_new_whole_file(link, "third"));
  EXPECT_FALSE(fs::exists(dir / "nowhere.png"));
  EXPECT_THROW(write_new_whole_file(dir / "missing" / "shot.png", "x"), FileWriteError);
  EXPECT_EQ(names(), (std::vector<std::string>{"link.png", "shot.png"}));
}

}  // namespace
