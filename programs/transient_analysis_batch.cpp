/*
 * Computes a transient without a screen, from a circuit file or a netlist. EnterFile reads either
 * kind into a TransientState, Integrate fills the state's point table, and RunCircuit turns the
 * result into CSV or JSON with an optional graph; for the circuit format it returns the netlist's
 * circuit as text before integrating. The mode's load entry prepares an interactive run instead: a
 * netlist supplies texts for the input cells, a circuit file a state already integrated. Reading
 * errors leave EnterFile as BatchInputError.
 */
#include "programs/transient_analysis_batch.h"

#include <memory>

#include "platform/files/png_file.h"
#include "platform/no_display_frontend.h"
#include "programs/transient_analysis.h"
#include "programs/transient_analysis_table.h"
#include "shell/data_file.h"
#include "transient/analysis_export.h"
#include "transient/circuit_analysis.h"
#include "transient/circuit_file.h"
#include "transient/integrate.h"
#include "transient/netlist_circuit.h"
#include "transient/results_export.h"
#include "transient/transient_graph.h"

namespace programs {

namespace {

// The graph as the F3 screen shows it, drawn on an adapter that no front end presents.
platform::PendingFile GraphFile(const transient::TransientState& state,
                                const transient::CircuitAnalysis& analysis, const std::string& path,
                                platform::Language language) {
  // Both objects must outlive the console drawn on them, hence their place before it.
  auto adapter = std::make_unique<platform::Adapter>();
  platform::NoDisplayFrontend no_display;
  toolkit::Console console(*adapter, no_display);
  transient::DrawTransientGraph(console, state, analysis,
                                TextsIn(language).transient_analysis.screens);
  return platform::PendingFile(path, platform::screen_png_bytes(*adapter));
}

// The nine values of the file, entered as the input screen takes them; a netlist's circuit too,
// when the file is a netlist.
void EnterFile(const platform::BatchRequest& request, transient::TransientState& state,
               transient::NetlistCircuit* circuit) {
  const auto& texts = TextsIn(request.language).transient_analysis;
  // The general file rules and their messages come from the circuit file's texts, for a netlist as
  // well.
  const shell::DataFileTexts& file = texts.circuit_file.file;
  try {
    const std::string text = shell::ReadDataText(request.input, file);
    // The pointer doubles as the choice of parser: null means a circuit file, read straight into
    // the state. Otherwise the netlist is first reduced to a NetlistCircuit, whose data is then
    // entered, and the caller keeps that object for its equations or typed texts.
    if (circuit) {
      transient::ReadNetlistCircuit(text, kTransientAnalysisTable.field, texts.netlist_file,
                                    *circuit);
      transient::EnterCircuit(circuit->data, state);
    } else {
      // As in the signal synthesis, the numeric field's constants are those of the Russian table,
      // and only the messages follow the request's language.
      transient::ReadCircuit(text, kTransientAnalysisTable.field, texts.circuit_file, state);
    }
  } catch (const shell::DataFileError& error) {
    throw platform::BatchInputError(error.describe(request.input, file));
  }
}

bool IsNetlist(const platform::BatchRequest& request) {
  return request.option == "--netlist";
}

// The circuit of the file entered and accepted: the transient computed, as the input screen
// leaves it.
transient::TransientState AcceptedCircuit(const platform::BatchRequest& request) {
  transient::TransientState state;
  state.EqCount = 2;
  transient::NetlistCircuit circuit;
  EnterFile(request, state, IsNetlist(request) ? &circuit : nullptr);
  // The cast makes this an assignment to the PointTable base alone; members declared outside that
  // base keep what EnterFile put there. Integrate reads TransientData, so the file must be entered
  // first.
  static_cast<transient::PointTable&>(state) = transient::Integrate(state.TransientData);
  return state;
}

platform::BatchOutput RunCircuit(const platform::BatchRequest& request) {
  transient::TransientState state;
  state.EqCount = 2;
  transient::NetlistCircuit circuit;
  const bool netlist = IsNetlist(request);
  EnterFile(request, state, netlist ? &circuit : nullptr);
  // `circuit` is filled only for a netlist, which is why the table below lists kCircuit under
  // --netlist alone. The text needs no computed points, so this returns before the integration.
  if (request.format == platform::OutputFormat::kCircuit)
    return {.text = transient::CircuitFileOf(
                circuit, TextsIn(request.language).transient_analysis.netlist_file),
            .files = {}};
  static_cast<transient::PointTable&>(state) = transient::Integrate(state.TransientData);
  shell::ResultsFile results = transient::ResultsOf(state);
  // Worked out once and used twice, for the JSON member and for the graph, so both show the same
  // figures.
  const transient::CircuitAnalysis analysis = transient::AnalyseCircuit(state);
  results.json_members.push_back(transient::AnalysisMember(analysis));
  // The equations exist only when a netlist was read; for a circuit file `circuit` is still as
  // constructed.
  if (netlist) results.json_members.push_back(transient::EquationsMember(circuit));
  platform::BatchOutput output{.text = request.format == platform::OutputFormat::kJson
                                           ? shell::ToJson(results)
                                           : shell::ToCsv(results),
                               .files = {}};
  // An empty path means that no graph was asked for.
  if (!request.graph.empty())
    output.files.push_back(GraphFile(state, analysis, request.graph, request.language));
  return output;
}

}  // namespace

// Only --netlist names its own formats and is marked with starts_screen; RunCircuit and load tell
// the two inputs apart again through IsNetlist.
const platform::BatchMode kTransientAnalysisBatch{
    .inputs = {{.option = "--circuit"},
               {.option = "--netlist",
                .formats = {platform::OutputFormat::kCsv, platform::OutputFormat::kJson,
                            platform::OutputFormat::kCircuit},
                .starts_screen = true}},
    .help = kConsoleText<&LanguageTexts::transient_analysis, &ConsoleTexts::batch_help>,
    .takes_graph = true,
    .run = RunCircuit,
    .load = [](const platform::BatchRequest& request) -> platform::LocalizedProgramBody {
      // A netlist starts on the input screen with its equations in the cells, so that the student
      // sees them, in the check dialog; a circuit file with its data entered and accepted.
      if (IsNetlist(request)) {
        // This state only gives EnterFile somewhere to enter the values and is then dropped:
        // run_transient_analysis_typed makes its own, and nothing is integrated here.
        transient::TransientState state;
        transient::NetlistCircuit circuit;
        EnterFile(request, state, &circuit);
        // Only the typed texts are copied into the closure, since `circuit` is gone by the time
        // the body runs.
        return [typed = circuit.typed](platform::Language language, platform::Adapter& adapter,
                                       platform::Frontend& frontend) {
          run_transient_analysis_typed(typed, language, adapter, frontend);
        };
      }
      // Reading and integrating happen once, during load; the body starts from the stored result.
      return [state = AcceptedCircuit(request)](platform::Language language,
                                                platform::Adapter& adapter,
                                                platform::Frontend& frontend) {
        run_transient_analysis_from(state, language, adapter, frontend);
      };
    },
};

}  // namespace programs
