/*
 * Reads a text as a netlist and holds the result against the rules that typed input and circuit
 * files obey. A refusal ends the check early, once its message has been examined. An accepted
 * netlist goes on through its typed texts, the data check and a printed circuit file that is read
 * back. Failures are worded to follow "the reader" in the fuzzer's message.
 */
#include "fuzz/netlist_check.h"

#include <algorithm>
#include <cmath>

#include "programs/program_texts.h"
#include "programs/transient_analysis_table.h"
#include "shell/field_entry.h"
#include "transient/circuit_file.h"
#include "transient/input_data.h"
#include "transient/netlist_circuit.h"

namespace fuzz {

namespace {

// Only DataFileError counts as a refusal; other exceptions pass through to the caller.
std::string CheckIn(std::string_view text, platform::Language language) {
  const programs::TransientAnalysisTexts& texts = programs::TextsIn(language).transient_analysis;
  const shell::FieldConstants& field = programs::kTransientAnalysisTable.field;
  transient::NetlistCircuit circuit;
  try {
    transient::ReadNetlistCircuit(text, field, texts.netlist_file, circuit);
  } catch (const shell::DataFileError& error) {
    const std::string line = error.describe("netlist.cir", texts.netlist_file.file);
    if (line.find('\n') != std::string::npos) return "told a netlist in more than one line";
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    if (error.line() < 0 || error.line() > lines) return "named a line the netlist has not";
    return "";
  }
  for (int entry = 1; entry <= 9; ++entry) {
    const transient::InputCell& cell = transient::CellOfEntry(entry);
    // Entries are numbered from 1, the typed texts from 0.
    const std::string& typed = circuit.typed[static_cast<std::size_t>(entry - 1)];
    std::string taken;
    for (char ch : typed) {
      // The text is replayed key by key because the field judges each prefix: for "-0.5" it must
      // also take "-", "-0" and "-0." on the way.
      if (!shell::CanAppend(field, taken, ch)) return "gave a value the field cannot take";
      taken += ch;
    }
    const float value = shell::ReadEntry(typed);
    // Exact comparison is meant, as the number must be the very one its text gives; a NaN fails
    // here too.
    if (value != circuit.data.*cell.value) return "gave a value other than its text";
    if (shell::CheckEntry(field, value, cell.NonNegative) != shell::EntryVerdict::kAccepted)
      return "gave a value the field refuses";
  }
  if (transient::DataCheckOf(circuit.data) == 0) return "gave values the data check refuses";
  transient::TransientState state;
  try {
    transient::ReadCircuit(transient::CircuitFileOf(circuit, texts.netlist_file), field,
                           texts.circuit_file, state);
  } catch (const shell::DataFileError& error) {
    return "printed a circuit file that --circuit refuses: " + std::string(error.what());
  }
  const transient::TransientDataRecord& a = state.TransientData;
  const transient::TransientDataRecord& b = circuit.data;
  // These are the nine values of the entries above, compared without tolerance, so the printed
  // text must keep full float precision.
  if (a.tk != b.tk || a.a10 != b.a10 || a.a11 != b.a11 || a.a12 != b.a12 || a.a20 != b.a20 ||
      a.a21 != b.a21 || a.a22 != b.a22 || a.Uc0 != b.Uc0 || a.iL0 != b.iL0)
    return "printed a circuit file of other values";
  return "";
}

}  // namespace

std::string check_netlist_reading(std::string_view text) {
  for (platform::Language language : {platform::Language::kRussian, platform::Language::kEnglish}) {
    const std::string failure = CheckIn(text, language);
    if (!failure.empty()) return failure;
  }
  return "";
}

}  // namespace fuzz
