#include "transient/circuit_file.h"

#include <array>
#include <string>

#include "transient/input_data.h"
#include "transient/integrate.h"

namespace transient {

namespace {

constexpr int kValues = 9;

std::string NameList() {
  std::string list;
  for (int entry = 1; entry <= kValues; ++entry) {
    if (!list.empty()) list += ", ";
    list += CellOfEntry(entry).name;
  }
  return list;
}

// The words of a line, with "NAME = VALUE" (blanks around the "=" or not) read as "NAME VALUE".
std::vector<std::string> NameAndValue(const shell::DataLine& line) {
  std::string text;
  for (const std::string& word : line.words) text += word + ' ';
  const std::size_t equals = text.find('=');
  if (equals != std::string::npos) {
    if (text.find('=', equals + 1) != std::string::npos)
      throw shell::DataFileError(line.number, "", "more than one \"=\" on the line");
    text[equals] = ' ';
  }
  std::vector<std::string> words;
  for (shell::DataLine& split : shell::SplitDataText(text)) words = std::move(split.words);
  return words;
}

}  // namespace

void ReadCircuit(std::string_view text, const shell::FieldConstants& constants,
                 TransientState& state) {
  TransientDataRecord data;
  std::array<int, kValues + 1> given_on{};  // the line that gave each entry, 0: none yet
  const std::vector<shell::DataLine> lines = shell::SplitDataText(text);
  for (const shell::DataLine& line : lines) {
    const std::vector<std::string> words = NameAndValue(line);
    if (words.empty())
      throw shell::DataFileError(line.number, "", "a name and a value, such as \"tk 5\"");
    const std::string& name = words[0];
    int entry = 0;
    for (int e = 1; e <= kValues; ++e)
      if (CellOfEntry(e).name == name) entry = e;
    if (entry == 0)
      throw shell::DataFileError(line.number, shell::Quoted(name),
                                 "no such value: the names are " + NameList());
    if (words.size() != 2)
      throw shell::DataFileError(line.number, name,
                                 "one value after the name, no more and no less");
    const auto index = static_cast<std::size_t>(entry);
    if (given_on[index] != 0)
      throw shell::DataFileError(
          line.number, name, "given twice (first on line " + std::to_string(given_on[index]) + ")");
    given_on[index] = line.number;
    const InputCell& cell = CellOfEntry(entry);
    data.*cell.value =
        shell::ReadFieldValue(constants, words[1], cell.NonNegative, line.number, name);
  }

  data.DataCheck = DataCheckOf(data);
  if (data.DataCheck == 0) {
    const int line = lines.empty() ? 0 : lines.back().number;
    throw shell::DataFileError(
        line, data.tk == 0 ? "tk" : "a11, a12, a21, a22",
        data.tk == 0 ? "the duration is 0 or not given: it must be above 0, as on the input screen"
                     : "all four are 0: one at least must not be, as on the input screen");
  }
  state.TransientData = data;
  state.PointT.fill(0);
  state.PointU.fill(0);
  state.PointI.fill(0);
  StartIntegration(state);
}

}  // namespace transient
