/*
 * Reads the data files of the batch modes and holds their numbers to the rules of the on-screen
 * numeric field. ReadDataText fetches the whole text within a size limit, SplitDataText cuts it
 * into numbered lines of words, and ReadFieldValue checks and converts one word. A refusal is
 * thrown as a DataFileError made of line, field and rule, which describe joins with the input's
 * name. The limits on file, line and quoted word count UTF-8 characters, not bytes.
 */
#include "shell/data_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/cp866.h"
#include "platform/frontend_texts.h"
#include "shell/field_entry.h"

namespace shell {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// %g keeps six significant digits, so the float nearest 0.1 prints as 0.1 and 1000000 as 1e+06.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

// The base class is initialized first and copies `rule`; only afterwards is the string moved into
// rule_.
DataFileError::DataFileError(int line, std::string field, std::string rule)
    : std::runtime_error(rule), line_(line), field_(std::move(field)), rule_(std::move(rule)) {}

std::string DataFileError::describe(std::string_view path, const DataFileTexts& texts) const {
  std::string text(path == "-" ? texts.standard_input : path);
  if (line_ > 0) text += ':' + std::to_string(line_);
  text += ": ";
  if (!field_.empty()) text += field_ + ": ";
  return text + rule_;
}

// Runs of spaces and tabs separate words without producing empty ones, so a blank line gives an
// empty list.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == ' ' || line[pos] == '\t') {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
    words.emplace_back(line.substr(start, pos - start));
  }
  return words;
}

// The byte count is tested first because a text has no more characters than bytes; most lines need
// no decoding at all.
void CheckLineLength(std::string_view content, int number, const DataFileTexts& texts) {
  // Counting stops at the first character past the limit: a long line costs no more than that.
  if (content.size() > kMaxDataLineLength &&
      platform::utf8_length(content.substr(0, 4 * kMaxDataLineLength + 4)) > kMaxDataLineLength)
    throw DataFileError(
        number, "", platform::filled(texts.line_too_long, {std::to_string(kMaxDataLineLength)}));
}

std::vector<DataLine> SplitDataText(std::string_view text, const DataFileTexts& texts) {
  // Editors on Windows may begin a UTF-8 text with a byte order mark, which is no word of it.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<DataLine> lines;
  int number = 0;
  while (!text.empty()) {
    // Blank and comment lines are counted too, though they are not returned, so the numbers in
    // messages match those of an editor.
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A newline at the very end leaves an empty rest, which ends the loop without adding a line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Without a "#", find gives npos and the whole line stays. The length is checked after the
    // cut, so a long comment does not count.
    line = line.substr(0, line.find('#'));
    CheckLineLength(line, number, texts);
    DataLine words{number, SplitWords(line)};
    if (!words.words.empty()) lines.push_back(std::move(words));
  }
  return lines;
}

std::string ReadDataText(const std::string& path, const DataFileTexts& texts) {
  // Stays empty for standard input; unique_ptr does not call its deleter on null, so stdin is not
  // closed here.
  std::unique_ptr<std::FILE, FileCloser> owned;
  std::FILE* file = stdin;
  if (path != "-") {
    owned.reset(std::fopen(path.c_str(), "rb"));
    if (!owned)
      throw DataFileError(
          0, "",
          platform::filled(texts.cannot_open, {platform::error_reason(errno, texts.language)}));
    file = owned.get();
  }
  // A character takes at most four bytes: more than that many is too large in any case, and no
  // more is read.
  constexpr std::size_t kMostBytes = 4 * kMaxDataFileSize + 4;
  std::string text;
  char buffer[16384];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
    text.append(buffer, got);
    // A short read means the end of the file or an error, which ferror tells apart below. The text
    // can exceed kMostBytes by up to one buffer.
    if (text.size() > kMostBytes || got < sizeof buffer) break;
  }
  if (std::ferror(file))
    throw DataFileError(
        0, "",
        platform::filled(texts.cannot_read, {platform::error_reason(errno, texts.language)}));
  // Characters are counted only when the bytes exceed the limit. A text of exactly
  // kMaxDataFileSize characters ends the loop before the check inside can throw.
  if (text.size() > kMaxDataFileSize) {
    // The line that holds the first character past the limit.
    std::size_t characters = 0;
    int line = 1;
    for (std::size_t pos = 0; pos < text.size(); ++characters) {
      if (characters == kMaxDataFileSize)
        throw DataFileError(line, "",
                            platform::filled(texts.too_large, {std::to_string(kMaxDataFileSize)}));
      // Counted after the check, so a newline still belongs to the line it ends.
      line += text[pos] == '\n';
      const std::size_t start = pos;
      // A byte that does not decode counts as one character, and stepping past it keeps the loop
      // moving.
      if (!platform::decode_utf8(text, pos)) pos = start + 1;
    }
  }
  return text;
}

float ReadFieldValue(const FieldConstants& constants, std::string_view word, int NonNegative,
                     int line, const std::string& field, const DataFileTexts& texts) {
  const auto max_length = static_cast<std::size_t>(constants.MaxLen);
  // The word is fed in one character at a time, as if typed into the field, each offered to
  // CanAppend with the text before it.
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (CanAppend(constants, word.substr(0, i), word[i])) continue;
    // Tells the two refusals apart by position: with a MaxLen of 8, a character refused at index 8
    // or later means too long, an earlier one means not a number.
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

std::string Quoted(std::string_view word) {
  constexpr std::size_t kLongest = 24;  // characters
  // Cuts between characters, never inside one: a word of 30 characters is shown as its first 24
  // followed by "...", one of 24 in full.
  std::size_t end = 0;
  for (std::size_t count = 0; end < word.size() && count < kLongest; ++count) {
    const std::size_t start = end;
    if (!platform::decode_utf8(word, end)) end = start + 1;
  }
  return "\"" + platform::printable_utf8(word.substr(0, end)) +
         (end < word.size() ? "...\"" : "\"");
}

}  // namespace shell
