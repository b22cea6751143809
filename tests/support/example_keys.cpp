/*
 * Turns example data into the key script that types it. A path is read with the program's own file
 * reader into a fresh state, then each value becomes one field entry. The first Enter opens the
 * input screen from the main menu, and the one after the last field accepts the check dialog.
 */
#include "tests/support/example_keys.h"

#include "programs/program_texts.h"
#include "synthesis/spectrum_file.h"
#include "tests/support/run_binary.h"
#include "toolkit/format_number.h"
#include "transient/circuit_file.h"
#include "transient/input_data.h"

namespace test_support {

namespace {

// Typing a value into the input field: the shortest text that reads back as it.
std::string Typed(float value) {
  // 2.5 becomes "2.5" in quotes and an Enter; zero, negative zero included, becomes empty quotes,
  // so its field gets the Enter alone. The leading blank parts the entry from the keys before it.
  return " \"" + (value == 0 ? std::string() : toolkit::ShortestNumber(value)) + "\" Enter";
}

}  // namespace

std::string SpectrumExamplePath() {
  return std::string(PROJECT_SOURCE_DIR) + "/examples/spectrum.txt";
}

std::string CircuitExamplePath() {
  return std::string(PROJECT_SOURCE_DIR) + "/examples/circuit.txt";
}

std::string SpectrumInputKeys(const std::string& path) {
  synthesis::SynthesisState spectrum;
  synthesis::ReadSpectrum(read_file(path), programs::kRussianTexts.signal_synthesis.shell.field,
                          programs::kRussianTexts.signal_synthesis.spectrum_file, spectrum);
  return SpectrumInputKeys(spectrum);
}

std::string SpectrumInputKeys(const synthesis::SignalSpectrum& spectrum) {
  std::string keys = "Enter";
  // Amplitude before phase for each harmonic: twenty entries, with the constant component as the
  // twenty-first.
  for (int h = 1; h <= 10; ++h) keys += Typed(spectrum.HarmAmp(h)) + Typed(spectrum.HarmPhase(h));
  return keys + Typed(spectrum.ConstComponent) + " Enter";
}

std::string CircuitInputKeys(const std::string& path) {
  transient::TransientState circuit;
  transient::ReadCircuit(read_file(path), programs::kRussianTexts.transient_analysis.shell.field,
                         programs::kRussianTexts.transient_analysis.circuit_file, circuit);
  std::string keys = "Enter";
  // CellOfEntry gives a pointer to member, so the values follow the entry numbers and not the
  // order of the struct's fields.
  for (int entry = 1; entry <= 9; ++entry)
    keys += Typed(circuit.TransientData.*transient::CellOfEntry(entry).value);
  return keys + " Enter";
}

}  // namespace test_support
