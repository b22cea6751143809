/*
 * Builds the CSV and JSON text of a results table in memory, keeping nothing between calls. Cells
 * are matched to columns by position, so both lists must keep the same order. The CSV path ignores
 * a cell's kind and quotes by content, while the JSON path chooses the form by kind.
 */
#include "shell/results_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "toolkit/format_number.h"

namespace shell {

namespace {

// Quotes only a field holding a comma, quote or line break, doubling inner quotes: a"b becomes
// "a""b".
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + '"';
}

std::string JsonValue(const ResultsCell& cell) {
  switch (cell.kind) {
    case ResultsCell::Kind::kNumber:
      // Goes out unquoted, so the text must already be a JSON number; ResultsCell::Number ensures
      // this by leaving non-finite values empty.
      return cell.text;
    case ResultsCell::Kind::kText:
      return JsonString(cell.text);
    case ResultsCell::Kind::kEmpty:
      break;
  }
  return "null";
}

void AppendCsvLine(std::string& csv, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) csv += ',';
    csv += CsvField(fields[i]);
  }
  csv += '\n';
}

void AppendJsonMembers(std::string& json, const std::vector<ResultsColumn>& columns,
                       const std::vector<ResultsCell>& cells) {
  // Stops at the shorter list, so a short row loses its last keys instead of reading past the end.
  for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
    if (i > 0) json += ", ";
    json += JsonString(columns[i].key) + ": " + JsonValue(cells[i]);
  }
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (char ch : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the
    // control-character test below.
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      json += '\\';
      json += ch;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      json += escape;
    } else {
      json += ch;
    }
  }
  return json + '"';
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  if (value == 0) return "0";  // of either sign
  return toolkit::ShortestDouble(value);
}

ResultsCell ResultsCell::Number(float value) {
  // A value that is no number (nothing the programs compute from accepted data) is left empty.
  if (!std::isfinite(value)) return {};
  return {Kind::kNumber, toolkit::ShortestNumber(value)};
}

ResultsCell ResultsCell::Text(std::string text) {
  return {Kind::kText, std::move(text)};
}

std::string ToCsv(const ResultsFile& file) {
  std::string csv;
  std::vector<std::string> fields;
  for (const ResultsColumn& column : file.columns) fields.push_back(column.header);
  for (const ResultsColumn& column : file.totals_columns) fields.push_back(column.header);
  AppendCsvLine(csv, fields);
  for (std::size_t r = 0; r < file.rows.size(); ++r) {
    fields.clear();
    for (const ResultsCell& cell : file.rows[r]) fields.push_back(cell.text);
    // Blank fields below the first row keep those lines as wide as the header.
    for (const ResultsCell& cell : file.totals) fields.push_back(r == 0 ? cell.text : "");
    AppendCsvLine(csv, fields);
  }
  return csv;
}

std::string ToJson(const ResultsFile& file) {
  std::string json = "{\"rows\": [";
  for (std::size_t r = 0; r < file.rows.size(); ++r) {
    json += r == 0 ? "\n  {" : ",\n  {";
    AppendJsonMembers(json, file.columns, file.rows[r]);
    json += '}';
  }
  json += "\n]";
  // Without this test, an empty totals list would leave a stray comma.
  if (!file.totals_columns.empty()) {
    json += ", ";
    AppendJsonMembers(json, file.totals_columns, file.totals);
  }
  for (const JsonMember& member : file.json_members)
    json += ", " + JsonString(member.key) + ": " + member.json;
  return json + "}\n";
}

std::string Shown(std::string_view format, float value) {
  std::string text = toolkit::FormatNumber(format, value);
  // For an all-blank text the search gives npos, on which substr would throw; the clamp to size
  // yields an empty string.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace shell
