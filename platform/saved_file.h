// Files the programs hand to the person (a saved table, a picture of the graph): named after the
// program, the content and the local time, e.g. signal_synthesis-table-20261224-101502.csv; a
// second file of the same name within one second gets -2, -3, ... after the time, so that none is
// ever written over. Where they go is the front end's business (see Frontend::save_file).
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace platform {

// Where a file went, or why it could not go there.
struct SavedFile {
  enum class Outcome {
    kWritten,      // written into the current directory as `name`
    kDownloaded,   // offered to the browser as a download named `name`
    kNotAllowed,   // the directory may not be written
    kNoSpace,      // the disk or a quota is full, or a file-size limit reached
    kTooMany,      // every numbered name of that second is taken
    kFailed,       // any other failure; `detail` says which
    kUnavailable,  // this front end has nowhere to put files
  };
  Outcome outcome = Outcome::kUnavailable;
  std::string name;
  std::string detail;  // the system's own words for a failure
  bool saved() const { return outcome == Outcome::kWritten || outcome == Outcome::kDownloaded; }
};

// The name of the `number`th file (1 for the first) of `stem` made at local time `time`.
std::string saved_file_name(std::string_view stem, const std::tm& time, int number,
                            std::string_view extension);

// Writes `bytes` into `directory` ("" is the current one) whole or not at all, under the first
// free name for `now`; returns its path. Throws FileWriteError when it cannot write, and
// FrontendTextError when every name of that second is taken or the local time is unknown.
std::string save_new_file(const std::string& directory, std::string_view stem,
                          std::string_view extension, std::string_view bytes, std::time_t now);

// The same, with the outcome told rather than thrown.
SavedFile save_into_directory(const std::string& directory, std::string_view stem,
                              std::string_view extension, std::string_view bytes, std::time_t now);

}  // namespace platform
