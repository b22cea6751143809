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

struct ResultsFile {
  std::vector<ResultsColumn> columns;
  std::vector<std::vector<ResultsCell>> rows;  // each as many cells as columns
  std::vector<ResultsColumn> totals_columns;
  std::vector<ResultsCell> totals;  // as many as totals_columns
};

std::string ToCsv(const ResultsFile& file);
std::string ToJson(const ResultsFile& file);

// A number as a results table shows it, without the blanks that align it.
std::string Shown(std::string_view format, float value);

}  // namespace shell
