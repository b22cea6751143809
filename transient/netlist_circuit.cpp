/*
 * Carries a netlist from its text to the nine values of the input screen, and prints them.
 * ReadNetlistCircuit derives the equations, writes each value as a field text and reads that text
 * back as an entry, so the data equal what typing the texts would give. CircuitFileOf prints those
 * texts, while EquationsMember prints the values in full. Both printers follow the equations'
 * pointers to the capacitor and the inductor, so ReadNetlistCircuit must have succeeded on the
 * circuit first.
 */
#include "transient/netlist_circuit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/frontend_texts.h"
#include "shell/field_entry.h"
#include "toolkit/format_number.h"
#include "transient/input_data.h"

namespace transient {

namespace {

// Entries are numbered from 1 to 9, and the arrays of NetlistCircuit hold entry n at index n - 1.
constexpr int kValues = 9;
constexpr std::size_t kLongestTitle = 80;  // of the circuit file's first comment

// A double in its shortest decimal form that reads back as itself.
std::string InFull(double value) {
  return toolkit::ShortestDouble(value);
}

// A value as a message names it: seven significant digits.
std::string Rounded(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  return buffer;
}

// A comment line of the circuit file, cut where it would be longer than a data file's line may
// be (long names of elements and nodes), at a character of UTF-8.
std::string Comment(std::string_view text) {
  std::string line = "# " + std::string(text);
  if (line.size() > shell::kMaxDataLineLength) {
    // Leaves room for the three dots; the loop then steps back over UTF-8 continuation bytes
    // (10xxxxxx), so that the cut falls in front of a whole character.
    std::size_t cut = shell::kMaxDataLineLength - 3;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    line = line.substr(0, cut) + "...";
  }
  return line + "\n";
}

// A text already wider than the column is kept whole, never cut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

// Tries the most decimals first and returns the first text that fits, which keeps as many digits
// as the field can hold. With length 12, one third needs 14 characters at 12 decimals and 13 at
// 11, and fits at 10 as "0.3333333333". A value too long even without decimals, such as 1e13,
// gives the empty text, as do infinity and NaN.
std::string FieldText(double value, std::size_t length) {
  if (!std::isfinite(value)) return "";
  for (int decimals = static_cast<int>(length); decimals >= 0; --decimals) {
    char buffer[400];
    const int written = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (written < 0 || written >= static_cast<int>(sizeof buffer)) continue;
    std::string text(buffer, static_cast<std::size_t>(written));
    // Zeros are stripped only behind a decimal point; without this test "100" would become "1".
    if (text.find('.') != std::string::npos) {
      text.erase(text.find_last_not_of('0') + 1);
      if (text.back() == '.') text.pop_back();
    }
    // A tiny negative value such as -1e-20 rounds to "-0.000000000000", which the stripping turns
    // into "-0".
    if (text == "-0") text = "0";
    if (text.size() <= length) return text;
  }
  return "";
}

// Fills the caller's circuit in place, because a NetlistCircuit cannot be copied. If it throws,
// the circuit may be partly filled and must not be printed.
void ReadNetlistCircuit(std::string_view text, const shell::FieldConstants& constants,
                        const NetlistTexts& texts, NetlistCircuit& circuit) {
  circuit.netlist = ReadNetlist(text, texts);
  // Derived from the netlist already stored in the circuit, since the equations keep pointers to
  // its elements; changing that element list afterwards would leave them dangling.
  circuit.equations = DeriveStateEquations(circuit.netlist, texts);
  const StateEquations& e = circuit.equations;
  if (!e.tk) throw shell::DataFileError(0, ".tran", std::string(texts.no_tran));
  // The order must be that of the entry numbers, as the loop pairs full[entry - 1] with
  // CellOfEntry(entry).
  circuit.full = {*e.tk, e.a10, e.a11, e.a12, e.a20, e.a21, e.a22, e.Uc0, e.iL0};
  const auto length = static_cast<std::size_t>(constants.MaxLen);
  for (int entry = 1; entry <= kValues; ++entry) {
    const auto i = static_cast<std::size_t>(entry - 1);
    const InputCell& cell = CellOfEntry(entry);
    const double full = circuit.full[i];
    const std::string typed = FieldText(full, length);
    const float value = shell::ReadEntry(typed);
    const int line = entry == 1 ? circuit.netlist.tran_line : 0;
    // Catches a value with no text short enough, and one that the field's own check refuses.
    if (typed.empty() ||
        shell::CheckEntry(constants, value, cell.NonNegative) != shell::EntryVerdict::kAccepted)
      throw shell::DataFileError(
          line, std::string(cell.name),
          platform::filled(texts.beyond_limit, {Rounded(full), InFull(constants.FieldLimit)}));
    const double read_back = std::strtod(typed.c_str(), nullptr);
    circuit.typed[i] = typed;
    // Compared as doubles: 0.5 survives its text exactly, while one third comes back as
    // 0.3333333333 and is marked as rounded.
    circuit.rounded[i] = read_back != full;
    circuit.data.*cell.value = value;
  }
  // Computed once the loop has set all nine values, from the rounded data rather than the full
  // ones.
  circuit.data.DataCheck = DataCheckOf(circuit.data);
  if (circuit.data.DataCheck == 0) {
    // A positive tstop can still end up as 0 here: 1e-20 has no digit within 12 decimals and is
    // typed as "0". The duration is tested first, so it is the one reported when both rules are
    // broken.
    const bool duration = circuit.data.tk == 0;
    throw shell::DataFileError(duration ? circuit.netlist.tran_line : 0,
                               duration ? "tk" : "a11, a12, a21, a22",
                               std::string(duration ? texts.duration_zero : texts.all_four_zero));
  }
}

// Writes comment lines with the equations, then the nine "name = value" lines. The values are the
// typed texts, the same ones the data were read from.
std::string CircuitFileOf(const NetlistCircuit& circuit, const NetlistTexts& texts) {
  const NetlistElement& c = *circuit.equations.capacitor;
  const NetlistElement& l = *circuit.equations.inductor;
  const auto& nodes = circuit.netlist.nodes;
  auto node = [&](int index) { return nodes[static_cast<std::size_t>(index)]; };
  std::string title = circuit.netlist.title.substr(0, kLongestTitle);
  // A control character in the title, such as a tab, becomes a space so that the comment stays one
  // plain line.
  for (char& ch : title)
    if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';
  auto cell = [&](int entry, std::size_t width) {
    return Padded(circuit.typed[static_cast<std::size_t>(entry - 1)], width);
  };
  std::string file;
  file += Comment(platform::filled(texts.circuit_header, {title}));
  file += Comment(platform::filled(texts.circuit_elements, {c.name, node(c.node1), node(c.node2),
                                                            l.name, node(l.node1), node(l.node2)}));
  file += "#\n";
  // The equations as the input screen shows them, its cells 11, 12 and 12 characters wide.
  for (const auto& [state, first] : {std::pair{"Uc", 2}, std::pair{"iL", 5}}) {
    file += std::string("#   d") + state + "\n";
    file += "#  ───── =  " + cell(first, 11) + " + " + cell(first + 1, 12) + " *Uc + " +
            cell(first + 2, 12) + " *iL\n";
    file += "#   dt\n#\n";
  }
  file += "#   tk = " + circuit.typed[0] + ",  Uc(0) = " + circuit.typed[7] +
          ",  iL(0) = " + circuit.typed[8] + "\n";
  bool any_rounded = false;
  for (int entry = 1; entry <= kValues; ++entry) {
    const auto i = static_cast<std::size_t>(entry - 1);
    if (!circuit.rounded[i]) continue;
    // The heading is written just before the first rounded value, so it does not appear when no
    // value was rounded.
    if (!any_rounded) file += "#\n# " + std::string(texts.circuit_rounded) + "\n";
    any_rounded = true;
    file += "#   " + std::string(CellOfEntry(entry).name) + " = " + InFull(circuit.full[i]) + "\n";
  }
  file += "\n";
  for (int entry = 1; entry <= kValues; ++entry)
    file += Padded(std::string(CellOfEntry(entry).name), 4) + "= " +
            circuit.typed[static_cast<std::size_t>(entry - 1)] + "\n";
  return file;
}

// Gives the unrounded values, which may differ from the texts in the circuit file. The comma left
// after the ninth value is right, because the two element names follow it.
shell::JsonMember EquationsMember(const NetlistCircuit& circuit) {
  std::string json = "{";
  for (int entry = 1; entry <= kValues; ++entry)
    json += shell::JsonString(CellOfEntry(entry).name) + ": " +
            shell::JsonNumber(circuit.full[static_cast<std::size_t>(entry - 1)]) + ", ";
  json += "\"capacitor\": " + shell::JsonString(circuit.equations.capacitor->name) +
          ", \"inductor\": " + shell::JsonString(circuit.equations.inductor->name) + "}";
  return {"equations", json};
}

}  // namespace transient
