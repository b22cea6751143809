// The circuit of a batch run, read from a data file with the rules of the input screen: a line
// "NAME VALUE" (or "NAME = VALUE") for each of the nine values of the input picture, named tk,
// a10, a11, a12, a20, a21, a22, Uc0 and iL0; a value the file does not give is 0, as an empty
// cell is. As on the screen, tk and one of a11, a12, a21, a22 must not be 0.
#pragma once

#include <string_view>

#include "shell/data_file.h"
#include "shell/program_table.h"
#include "transient/transient_state.h"

namespace transient {

// What is said of a circuit file, in one language (UTF-8), beside the rules of every data file.
struct CircuitFileTexts {
  shell::DataFileTexts file{};  // the rules every data file shares
  std::string_view two_equals;
  std::string_view name_and_value;
  std::string_view no_such_value;  // the names
  std::string_view one_value;
  std::string_view duration_zero;
  std::string_view all_four_zero;
};

// Fills TransientData of `state` from the file's text with the numeric field's `constants`, and
// sets the start of the computation as the input task does; throws shell::DataFileError for a
// file the screen would not take.
void ReadCircuit(std::string_view text, const shell::FieldConstants& constants,
                 const CircuitFileTexts& texts, TransientState& state);

// Sets the data of `state` and the start of the computation, as the input task does once the
// nine values are entered.
void EnterCircuit(const TransientDataRecord& data, TransientState& state);

}  // namespace transient
