// A table of results as a file, for the saved tables and the batch output of both programs: rows
// of points under named columns, and a few values of the whole table beside them.
//
// CSV: UTF-8, one header row, commas, a dot as the decimal separator; the values of the whole
// table stand in their own columns on the first row and are empty below it. JSON: an object with
// the rows as an array of objects under "rows" and the values of the whole table beside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct ResultsColumn {
  std::string header;  // CSV
  std::string key;     // JSON
};

// A cell: a number in its shortest decimal form, a text, or empty.
struct ResultsCell {
  enum class Kind { kEmpty, kNumber, kText };
  Kind kind = Kind::kEmpty;
  std::string text;
  static ResultsCell Number(float value);
  static ResultsCell Text(std::string text);
};

// A member only the JSON carries: its key and its value, already as JSON.
struct JsonMember {
  std::string key;
  std::string json;
};

struct ResultsFile {
  std::vector<ResultsColumn> columns;
  std::vector<std::vector<ResultsCell>> rows;  // each as many cells as columns
  std::vector<ResultsColumn> totals_columns;
  std::vector<ResultsCell> totals;       // as many as totals_columns
  std::vector<JsonMember> json_members;  // after the totals; the CSV has no place for them
};

std::string ToCsv(const ResultsFile& file);
std::string ToJson(const ResultsFile& file);

// JSON values: a string, and a number in its shortest decimal form (null if not finite).
std::string JsonString(std::string_view text);
std::string JsonNumber(double value);

// A number as a results table shows it, without the blanks that align it.
std::string Shown(std::string_view format, float value);

}  // namespace shell
