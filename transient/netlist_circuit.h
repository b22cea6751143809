// A netlist's circuit as the input screen holds it: the state equations derived in full, each of
// the nine values rounded to a text its field takes (at most 12 characters), and what a batch
// run prints of them: the circuit file that --circuit reads, with the equations written out in
// the form of the input screen, and the JSON member "equations".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/program_table.h"
#include "shell/results_file.h"
#include "transient/netlist.h"
#include "transient/state_equations.h"
#include "transient/transient_state.h"

namespace transient {

struct NetlistCircuit {
  Netlist netlist;
  StateEquations equations;          // in full; its elements point into `netlist`
  std::array<double, 9> full{};      // by entry number - 1: tk, a10, ..., iL0
  std::array<std::string, 9> typed;  // as typed into the fields
  std::array<bool, 9> rounded{};     // the text is not the value in full
  TransientDataRecord data;          // as the fields hold them, DataCheck computed

  NetlistCircuit() = default;
  NetlistCircuit(const NetlistCircuit&) = delete;  // `equations` points into `netlist`
};

// The circuit of a netlist's text with the numeric field's `constants`; throws
// shell::DataFileError for a netlist the program cannot take.
void ReadNetlistCircuit(std::string_view text, const shell::FieldConstants& constants,
                        const NetlistTexts& texts, NetlistCircuit& circuit);

// The shortest text of at most `length` characters that the numeric field takes (digits, one
// ".", a "-" in front) and that is nearest to `value`; empty when none is.
std::string FieldText(double value, std::size_t length);

// The circuit file of the circuit, as --circuit reads it.
std::string CircuitFileOf(const NetlistCircuit& circuit, const NetlistTexts& texts);

// "equations": the nine values in full and the names of the capacitor and the inductor.
shell::JsonMember EquationsMember(const NetlistCircuit& circuit);

}  // namespace transient
