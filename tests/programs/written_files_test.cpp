// What the files a run writes (--dump, --png, --graph) do to what stands at the name given, and
// what a run leaves behind when it fails or is ended by a signal.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <csignal>
#include <cstring>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/example_keys.h"
#include "tests/support/run_binary.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::run_binary;
using test_support::scratch_path;

// The three ways a run writes a file, each a command line writing to `path`, and how what it
// writes begins.
struct Writer {
  const char* option;
  std::function<std::vector<std::string>(const std::string& path)> args;
  std::string starts;
};

const Writer kWriters[] = {
    {"--dump",
     [](const std::string& path) {
       return std::vector<std::string>{"--frontend=headless", "--keys=", "--dump=" + path};
     },
     "{"},
    {"--png",
     [](const std::string& path) {
       return std::vector<std::string>{"--frontend=headless", "--keys=", "--png=" + path};
     },
     "\x89PNG"},
    {"--graph",
     [](const std::string& path) {
       return std::vector<std::string>{"--spectrum=" + test_support::SpectrumExamplePath(),
                                       "--graph=" + path};
     },
     "\x89PNG"},
};

struct FileStatus {
  mode_t mode = 0;
  uid_t uid = 0;
  gid_t gid = 0;
};

FileStatus status_of(const fs::path& path, bool follow = true) {
  struct stat status {};
  EXPECT_EQ(follow ? stat(path.c_str(), &status) : lstat(path.c_str(), &status), 0) << path;
  return {status.st_mode, status.st_uid, status.st_gid};
}

// Reads everything written into a FIFO or a socket's connection by the run, in a thread; `open`
// gives a descriptor that does not block, or -1 when there is none yet. It gives up after ten
// seconds, so that a run that never writes fails the test instead of holding it.
class Reader {
 public:
  explicit Reader(std::function<int()> open)
      : thread_([this, open] {
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
          const auto waited = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return std::chrono::steady_clock::now() < deadline;
          };
          int fd;
          while ((fd = open()) < 0)
            if (!waited()) return;
          char buffer[65536];
          for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
              bytes_.append(buffer, static_cast<std::size_t>(got));
            } else if ((got == 0 && !bytes_.empty()) || !waited()) {
              break;  // the writer is done, or never came
            }
          }
          ::close(fd);
        }) {}
  std::string bytes() {
    thread_.join();
    return bytes_;
  }
  ~Reader() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::string bytes_;
  std::thread thread_;
};

// The targets of the table, each run as root: a name that is not a regular file is written as it
// stands; a link is followed; a replaced file keeps its owner and its mode, less set-ID bits.
TEST(WrittenFiles, EachTargetEndsAsItShouldForEveryWriter) {
  if (geteuid() != 0)
    GTEST_SKIP() << "needs root (device nodes, files of another user): run the tests as root";
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.option);
    const fs::path dir = scratch_path("targets");
    fs::create_directory(dir);
    const fs::path null_device = dir / "null", full_device = dir / "full";
    if (mknod(null_device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        mknod(full_device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
      GTEST_SKIP() << "cannot make device nodes in " << dir << ": " << std::strerror(errno);
    const auto run = [&](const fs::path& path) {
      return run_binary(SIGNAL_SYNTHESIS_BINARY, writer.args(path.string()));
    };
    const auto only = [&](const std::vector<std::string>& names) {
      std::vector<std::string> found;
      for (const auto& entry : fs::directory_iterator(dir))
        found.push_back(entry.path().filename());
      std::sort(found.begin(), found.end());
      EXPECT_EQ(found, names) << "a temporary file left, or a name replaced";
    };

    // A device node: written, still a device; one that is full says so, status 1.
    auto result = run(null_device);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(S_ISCHR(status_of(null_device).mode));
    result = run(full_device);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("не удалось записать " + full_device.string()), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("на устройстве нет места"), std::string::npos) << result.err;
    EXPECT_TRUE(S_ISCHR(status_of(full_device).mode));

    // A link to a device: the link kept, the device written.
    const fs::path device_link = dir / "device_link";
    fs::create_symlink(full_device, device_link);
    EXPECT_EQ(run(device_link).status, 1);
    EXPECT_TRUE(fs::is_symlink(device_link));
    EXPECT_TRUE(S_ISCHR(status_of(full_device).mode));

    // A FIFO with a reader: the reader gets the whole file, the FIFO stays.
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    {
      Reader reader([&] { return ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK); });
      EXPECT_EQ(run(fifo).status, 0);
      EXPECT_TRUE(reader.bytes().starts_with(writer.starts));
    }
    EXPECT_TRUE(S_ISFIFO(status_of(fifo).mode));

    // A socket that listens: the file goes down the connection.
    const fs::path socket_path = dir / "socket";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    {
      Reader reader([&] { return accept4(listener, nullptr, nullptr, SOCK_NONBLOCK); });
      EXPECT_EQ(run(socket_path).status, 0);
      EXPECT_TRUE(reader.bytes().starts_with(writer.starts));
    }
    ::close(listener);
    EXPECT_TRUE(S_ISSOCK(status_of(socket_path).mode));

    // A link to a file, through a second link in another directory: the file at the end is
    // replaced, both links kept.
    fs::create_directory(dir / "elsewhere");
    const fs::path file = dir / "elsewhere" / "file", link = dir / "link";
    { std::ofstream(file) << "old"; }
    fs::create_symlink("elsewhere/file", dir / "elsewhere_link");
    fs::create_symlink("elsewhere_link", link);
    EXPECT_EQ(run(link).status, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(dir / "elsewhere_link"));
    EXPECT_TRUE(read_file(file).starts_with(writer.starts));
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir / "elsewhere"), {}),
              std::vector<fs::path>{file});

    // A file of another user, set-user-ID and set-group-ID: new content, the same owner, group
    // and permissions, no set-ID bit.
    const fs::path owned = dir / "owned";
    { std::ofstream(owned) << "old"; }
    ASSERT_EQ(chown(owned.c_str(), 12345, 23456), 0);
    ASSERT_EQ(chmod(owned.c_str(), 06754), 0);
    EXPECT_EQ(run(owned).status, 0);
    const FileStatus replaced = status_of(owned);
    EXPECT_TRUE(read_file(owned).starts_with(writer.starts));
    EXPECT_EQ(replaced.uid, 12345u);
    EXPECT_EQ(replaced.gid, 23456u);
    EXPECT_EQ(replaced.mode & 07777, 0754u);

    only({"device_link", "elsewhere", "elsewhere_link", "fifo", "full", "link", "null", "owned",
          "socket"});
    fs::remove_all(dir);
  }
}

// A child of the test whose standard output is `out`, running `args`.
pid_t start(const std::vector<std::string>& args, int out) {
  const pid_t child = fork();
  if (child == 0) {
    dup2(out, STDOUT_FILENO);
    std::vector<char*> argv{const_cast<char*>(SIGNAL_SYNTHESIS_BINARY)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

// A name for the process's standard output (as /dev/stdout is, here a link of the test's own so
// that a run that replaces it does no harm) stands for the pipe the run was given.
TEST(WrittenFiles, StandardOutputIsWrittenAsItStands) {
  const fs::path stdout_link = scratch_path("stdout");
  fs::create_symlink("/proc/self/fd/1", stdout_link);
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.option);
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    fcntl(pipe_ends[0], F_SETFL, O_NONBLOCK);
    Reader reader([&] { return pipe_ends[0]; });
    const pid_t child = start(writer.args(stdout_link), pipe_ends[1]);
    ::close(pipe_ends[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(reader.bytes().find(writer.starts), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(stdout_link));
  }
}

// A batch run whose results cannot be written leaves no graph, neither when the write fails nor
// when a signal ends it while the write waits; the file that stood there before stays.
TEST(WrittenFiles, FailedOrEndedBatchRunLeavesNoGraph) {
  const std::string spectrum = "--spectrum=" + test_support::SpectrumExamplePath();
  const fs::path dir = scratch_path("batch");
  fs::create_directory(dir);
  const fs::path graph = dir / "graph.png";
  { std::ofstream(graph) << "old"; }

  auto run = run_binary(SIGNAL_SYNTHESIS_BINARY,
                        {spectrum, "--graph=" + graph.string(), "--lang=en"}, "", "/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "signal_synthesis: cannot write the results: No space left on device\n");
  EXPECT_EQ(read_file(graph), "old");

  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
    SCOPED_TRACE(strsignal(sig));
    // A pipe already full and never read: the run waits in its write of the results, its graph
    // written beside the target.
    int pipe_ends[2];
    ASSERT_EQ(pipe2(pipe_ends, O_NONBLOCK), 0);
    while (::write(pipe_ends[1], "x", 1) == 1) {
    }
    fcntl(pipe_ends[1], F_SETFL, 0);
    const pid_t child = start({spectrum, "--graph=" + graph.string()}, pipe_ends[1]);
    // Waiting in the write of the results, the graph written beside the target (a process
    // waiting on a full pipe sleeps in the kernel's pipe_write).
    bool waiting = false;
    for (int i = 0; i < 10000 && !waiting; ++i) {
      waiting = read_file("/proc/" + std::to_string(child) + "/wchan").find("pipe_write") !=
                std::string::npos;
      if (!waiting) usleep(1000);
    }
    EXPECT_TRUE(waiting) << "the run never waited in its write";
    bool written = false;
    for (const auto& entry : fs::directory_iterator(dir))
      written |= entry.path().filename().string().ends_with(".tmp");
    EXPECT_TRUE(written) << "the run did not write its graph before its results";
    kill(child, sig);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir), {}), std::vector<fs::path>{graph});
    EXPECT_EQ(read_file(graph), "old");
  }
}

// Standard output that cannot take what --help, --version or a batch run print: status 1 and a
// line saying why, also for a file-size limit.
TEST(WrittenFiles, StandardOutputThatFailsIsToldWithStatusOne) {
  const std::string spectrum = "--spectrum=" + test_support::SpectrumExamplePath();
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"--version"}, {spectrum}, {spectrum, "--format=json"}}) {
    SCOPED_TRACE(args[0]);
    auto run = run_binary(SIGNAL_SYNTHESIS_BINARY, args, "", "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("на устройстве нет места"), std::string::npos) << run.err;
  }
  const fs::path out = scratch_path("limited");
  const pid_t child = fork();
  if (child == 0) {
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    dup2(fd, STDOUT_FILENO);
    execl(SIGNAL_SYNTHESIS_BINARY, SIGNAL_SYNTHESIS_BINARY, "--help", "--lang=en", nullptr);
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by " << strsignal(WTERMSIG(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
