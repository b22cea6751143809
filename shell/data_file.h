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

#include "platform/language.h"
#include "shell/program_table.h"

namespace shell {

// The limits count characters (UTF-8), a malformed byte as one. A line's comment is of any length.
inline constexpr std::size_t kMaxDataLineLength = 200;  // before the comment, without the line end
inline constexpr std::size_t kMaxDataFileSize = 1024 * 1024;  // the whole file

// What is said of a data file, in one language (UTF-8): "{1}", "{2}" stand for the values named
// beside them.
struct DataFileTexts {
  platform::Language language{};       // of the system's reasons for a file not read
  std::string_view standard_input;     // the name of the file "-"
  std::string_view line_too_long;      // the longest line's length
  std::string_view cannot_open;        // the reason
  std::string_view cannot_read;        // the reason
  std::string_view too_large;          // the largest size
  std::string_view longer_than_field;  // the word, the field's length
  std::string_view not_a_number;       // the word
  std::string_view beyond_limit;       // the word, the limit
  std::string_view negative;           // the word
  std::string_view given_twice;        // the line that gave it first
};

class DataFileError : public std::runtime_error {
 public:
  // `line` 0 stands for the file as a whole; `field` may be empty.
  DataFileError(int line, std::string field, std::string rule);
  int line() const { return line_; }
  const std::string& field() const { return field_; }
  const std::string& rule() const { return rule_; }
  // The one line that tells it, for the file `path` ("-" is standard input).
  std::string describe(std::string_view path, const DataFileTexts& texts) const;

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
std::vector<DataLine> SplitDataText(std::string_view text, const DataFileTexts& texts);

// The words of one line, separated by blanks and tabs.
std::vector<std::string> SplitWords(std::string_view line);

// Throws DataFileError when `content`, line `number`'s text without its comment, is longer than
// kMaxDataLineLength characters.
void CheckLineLength(std::string_view content, int number, const DataFileTexts& texts);

// The whole file `path`, or standard input for "-"; throws DataFileError when it cannot be read
// (line 0) or is larger than kMaxDataFileSize (naming the line where it goes past).
std::string ReadDataText(const std::string& path, const DataFileTexts& texts);

// A word of the file as a value of the numeric field: it must be a text the field would take as
// typed, and pass the field's checks on Enter. Throws DataFileError naming `line` and `field`.
float ReadFieldValue(const FieldConstants& constants, std::string_view word, int NonNegative,
                     int line, const std::string& field, const DataFileTexts& texts);

// A word of the file as it may be quoted in a message, in double quotes and shortened when long:
// its characters as themselves, a control character or a malformed byte as "?".
std::string Quoted(std::string_view word);

}  // namespace shell
