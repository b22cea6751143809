// The data files of the batch runs: lines of words separated by blanks or tabs, "#" starting a
// comment that runs to the end of its line. A file is read whole and checked before anything is
// computed or written, and what is wrong with it is told in one line that names the file, the
// line, the field and the rule: "spectrum.txt:3: harmonic 3 amplitude: must not be negative".
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/program_table.h"

namespace shell {

inline constexpr std::size_t kMaxDataLineLength = 200;        // characters, without the line end
inline constexpr std::size_t kMaxDataFileSize = 1024 * 1024;  // bytes

class DataFileError : public std::runtime_error {
 public:
  // `line` 0 stands for the file as a whole; `field` may be empty.
  DataFileError(int line, std::string field, std::string rule);
  int line() const { return line_; }
  const std::string& field() const { return field_; }
  const std::string& rule() const { return rule_; }
  // The one line that tells it, for the file `path` ("-" is standard input).
  std::string describe(std::string_view path) const;

 private:
  int line_;
  std::string field_;
  std::string rule_;
};

// A line that holds words, numbered from 1 in the file.
struct DataLine {
  int number = 0;
  std::vector<std::string> words;
};

// The lines with words of a file's text; throws DataFileError for a line too long.
std::vector<DataLine> SplitDataText(std::string_view text);

// The whole file `path`, or standard input for "-"; throws DataFileError (line 0) when it cannot
// be read or is larger than kMaxDataFileSize.
std::string ReadDataText(const std::string& path);

// A word of the file as a value of the numeric field: it must be a text the field would take as
// typed, and pass the field's checks on Enter. Throws DataFileError naming `line` and `field`.
float ReadFieldValue(const FieldConstants& constants, std::string_view word, int NonNegative,
                     int line, const std::string& field);

// A word of the file as it may be quoted in a message: printable ASCII, shortened when long.
std::string Quoted(std::string_view word);

}  // namespace shell
