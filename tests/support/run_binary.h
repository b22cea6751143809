// Runs a program binary as a child process with standard input from /dev/null (so it is not a
// terminal) and returns its exit status and what it wrote.
#pragma once

#include <string>
#include <vector>

namespace test_support {

struct BinaryRun {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

// `directory`: the child's working directory, the test's own when empty; `output`: a file to stand
// for its standard output (a device such as /dev/full), in place of one whose content is returned.
BinaryRun run_binary(const std::string& path, const std::vector<std::string>& args,
                     const std::string& directory = "", const std::string& output = "");

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::string& path);

// A path for a scratch file or directory, not yet taken, in a directory of this test process's
// own (under TMPDIR or /tmp) that is removed when the process ends.
std::string scratch_path(const std::string& name);

}  // namespace test_support
