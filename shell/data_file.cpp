/*
 * Turns a batch data file into checked numbers in three steps that callers combine: ReadDataText
 * fetches the text, SplitDataText cuts it into numbered lines of words, and ReadFieldValue
 * converts a word under the rules of the screen's numeric field. A failure in any step is thrown
 * as a DataFileError carrying line, field and rule, and describe joins these into one message once
 * the path is known.
 */
#include "shell/data_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/frontend_texts.h"
#include "shell/field_entry.h"

namespace shell {

namespace {

// unique_ptr does not call this for a null pointer, so a failed fopen is never passed to fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// %g drops trailing zeros, so 400 is shown as "400". It keeps six significant digits: 999999 still
// prints in full, but 1000000 would become "1e+06".
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

// The base class is initialised first and copies rule, so moving it into rule_ afterwards is
// harmless.
DataFileError::DataFileError(int line, std::string field, std::string rule)
    : std::runtime_error(rule), line_(line), field_(std::move(field)), rule_(std::move(rule)) {}

std::string DataFileError::describe(std::string_view path, const DataFileTexts& texts) const {
  std::string text(path == "-" ? texts.standard_input : path);
  if (line_ > 0) text += ':' + std::to_string(line_);
  text += ": ";
  if (!field_.empty()) text += field_ + ": ";
  return text + rule_;
}

std::vector<DataLine> SplitDataText(std::string_view text, const DataFileTexts& texts) {
  // Editors on Windows may begin a UTF-8 text with a byte order mark, which is no word of it.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<DataLine> lines;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline. Without this test npos + 1 would wrap to 0 and the loop
    // would read the same text forever.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The limit applies before the comment is cut off, so comments count towards it, but a
    // carriage return does not.
    if (line.size() > kMaxDataLineLength)
      throw DataFileError(
          number, "", platform::filled(texts.line_too_long, {std::to_string(kMaxDataLineLength)}));
    // A "#" ends the line even inside a word: "5#x" leaves "5".
    line = line.substr(0, line.find('#'));
    DataLine words{number, {}};
    std::size_t pos = 0;
    while (pos < line.size()) {
      if (line[pos] == ' ' || line[pos] == '\t') {
        ++pos;
        continue;
      }
      const std::size_t start = pos;
      while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
      words.words.emplace_back(line.substr(start, pos - start));
    }
    if (!words.words.empty()) lines.push_back(std::move(words));
  }
  return lines;
}

std::string ReadDataText(const std::string& path, const DataFileTexts& texts) {
  std::unique_ptr<std::FILE, FileCloser> owned;
  // Standard input is used without being owned, so it is not closed on return.
  std::FILE* file = stdin;
  if (path != "-") {
    owned.reset(std::fopen(path.c_str(), "rb"));
    if (!owned)
      throw DataFileError(
          0, "",
          platform::filled(texts.cannot_open, {platform::error_reason(errno, texts.language)}));
    file = owned.get();
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
    text.append(buffer, got);
    // Tested after each block, so endless input is stopped at most one buffer past the limit. A
    // file of exactly 1048576 bytes still passes.
    if (text.size() > kMaxDataFileSize)
      throw DataFileError(0, "",
                          platform::filled(texts.too_large, {std::to_string(kMaxDataFileSize)}));
    // A short read means either the end of the file or an error; the ferror test below tells them
    // apart, so a partly read text is not returned as whole.
    if (got < sizeof buffer) break;
  }
  if (std::ferror(file))
    throw DataFileError(
        0, "",
        platform::filled(texts.cannot_read, {platform::error_reason(errno, texts.language)}));
  return text;
}

float ReadFieldValue(const FieldConstants& constants, std::string_view word, int NonNegative,
                     int line, const std::string& field, const DataFileTexts& texts) {
  const auto max_length = static_cast<std::size_t>(constants.MaxLen);
  // Replays the word as if typed, asking before each character whether the field would take it
  // after those already there. The position of the first refusal picks the message: with MaxLen 6,
  // "12a" fails at index 2 and is not a number, while a refusal at index 6 is reported as too
  // long.
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (CanAppend(constants, word.substr(0, i), word[i])) continue;
    if (i >= max_length)
      throw DataFileError(
          line, field,
          platform::filled(texts.longer_than_field, {Quoted(word), std::to_string(max_length)}));
    throw DataFileError(line, field, platform::filled(texts.not_a_number, {Quoted(word)}));
  }
  const float value = ReadEntry(word);
  switch (CheckEntry(constants, value, NonNegative)) {
    case EntryVerdict::kAccepted:
      break;
    case EntryVerdict::kBeyondLimit:
      throw DataFileError(
          line, field,
          platform::filled(texts.beyond_limit, {Quoted(word), Number(constants.FieldLimit)}));
    case EntryVerdict::kNegative:
      throw DataFileError(line, field, platform::filled(texts.negative, {Quoted(word)}));
  }
  return value;
}

// Works on bytes, so a Cyrillic letter in UTF-8 becomes two question marks. A word of 25 bytes
// shows its first 24 and then "...".
std::string Quoted(std::string_view word) {
  constexpr std::size_t kLongest = 24;
  std::string text = "\"";
  for (std::size_t i = 0; i < word.size() && i < kLongest; ++i) {
    const auto ch = static_cast<unsigned char>(word[i]);
    text += ch >= 0x20 && ch < 0x7f ? static_cast<char>(ch) : '?';
  }
  if (word.size() > kLongest) text += "...";
  return text + "\"";
}

}  // namespace shell
