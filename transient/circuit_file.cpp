/*
 * Turns the text of a data file into the input record of a transient and puts the state at the
 * start of a computation. Each line is reduced to words, matched by name to an entry of the input
 * cells and stored through that cell's member pointer, so names and sign rules come from the table
 * the screen uses. The record is built locally and checked as a whole before it reaches the state.
 * Integration itself is left to the caller.
 */
#include "transient/circuit_file.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/frontend_texts.h"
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
std::vector<std::string> NameAndValue(const shell::DataLine& line, const CircuitFileTexts& texts) {
  // Rejoining the words with blanks makes "tk=5", "tk= 5" and "tk = 5" alike: once the sign
  // becomes a blank, each splits into "tk" and "5".
  std::string text;
  for (const std::string& word : line.words) text += word + ' ';
  const std::size_t equals = text.find('=');
  if (equals != std::string::npos) {
    if (text.find('=', equals + 1) != std::string::npos)
      throw shell::DataFileError(line.number, "", std::string(texts.two_equals));
    text[equals] = ' ';
  }
  return shell::SplitWords(text);
}

}  // namespace

// An error thrown while reading or checking leaves `state` as it was, since only the final
// EnterCircuit writes to it.
void ReadCircuit(std::string_view text, const shell::FieldConstants& constants,
                 const CircuitFileTexts& texts, TransientState& state) {
  TransientDataRecord data;
  std::array<int, kValues + 1> given_on{};  // the line that gave each entry, 0: none yet
  const std::vector<shell::DataLine> lines = shell::SplitDataText(text, texts.file);
  for (const shell::DataLine& line : lines) {
    const std::vector<std::string> words = NameAndValue(line, texts);
    // A line holding just "=" ends up here with no words, so words[0] must not be read before this
    // test.
    if (words.empty())
      throw shell::DataFileError(line.number, "", std::string(texts.name_and_value));
    const std::string& name = words[0];
    int entry = 0;
    for (int e = 1; e <= kValues; ++e)
      if (CellOfEntry(e).name == name) entry = e;
    if (entry == 0)
      throw shell::DataFileError(line.number, shell::Quoted(name),
                                 platform::filled(texts.no_such_value, {NameList()}));
    if (words.size() != 2)
      throw shell::DataFileError(line.number, name, std::string(texts.one_value));
    const auto index = static_cast<std::size_t>(entry);
    if (given_on[index] != 0)
      throw shell::DataFileError(
          line.number, name,
          platform::filled(texts.file.given_twice, {std::to_string(given_on[index])}));
    given_on[index] = line.number;
    const InputCell& cell = CellOfEntry(entry);
    data.*cell.value =
        shell::ReadFieldValue(constants, words[1], cell.NonNegative, line.number, name, texts.file);
  }

  data.DataCheck = DataCheckOf(data);
  if (data.DataCheck == 0) {
    // The line of the value concerned (the last of the four), or the file as a whole when it
    // leaves them out.
    int line = 0;
    for (int entry = 1; entry <= kValues; ++entry) {
      const std::string_view name = CellOfEntry(entry).name;
      if (data.tk == 0 ? name == "tk"
                       : name == "a11" || name == "a12" || name == "a21" || name == "a22")
        line = std::max(line, given_on[static_cast<std::size_t>(entry)]);
    }
    throw shell::DataFileError(
        line, data.tk == 0 ? "tk" : "a11, a12, a21, a22",
        std::string(data.tk == 0 ? texts.duration_zero : texts.all_four_zero));
  }
  EnterCircuit(data, state);
}

void EnterCircuit(const TransientDataRecord& data, TransientState& state) {
  state.TransientData = data;
  state.PointT.fill(0);
  state.PointU.fill(0);
  state.PointI.fill(0);
  // Must follow the clearing: it writes Uc0 and iL0 into row 0 of the table, which the fills would
  // erase.
  StartIntegration(state);
}

}  // namespace transient
