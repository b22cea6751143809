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
#include "transient/results_export.h"
#include "transient/transient_graph.h"

namespace programs {

namespace {

// The graph as the F3 screen shows it, drawn on an adapter that no front end presents.
void WriteGraph(const transient::TransientState& state, const transient::CircuitAnalysis& analysis,
                const std::string& path, platform::Language language) {
  auto adapter = std::make_unique<platform::Adapter>();
  platform::NoDisplayFrontend no_display;
  toolkit::Console console(*adapter, no_display);
  transient::DrawTransientGraph(console, state, analysis,
                                TextsIn(language).transient_analysis.screens);
  platform::write_screen_png(path, *adapter);
}

// The circuit of the file entered and accepted: the transient computed, as the input screen
// leaves it.
transient::TransientState AcceptedCircuit(const platform::BatchRequest& request) {
  transient::TransientState state;
  state.EqCount = 2;
  const auto& texts = TextsIn(request.language).transient_analysis.circuit_file;
  try {
    transient::ReadCircuit(shell::ReadDataText(request.input, texts.file),
                           kTransientAnalysisTable.field, texts, state);
  } catch (const shell::DataFileError& error) {
    throw platform::BatchInputError(error.describe(request.input, texts.file));
  }
  static_cast<transient::PointTable&>(state) = transient::Integrate(state.TransientData);
  return state;
}

std::string RunCircuit(const platform::BatchRequest& request) {
  const transient::TransientState state = AcceptedCircuit(request);
  shell::ResultsFile results = transient::ResultsOf(state);
  const transient::CircuitAnalysis analysis = transient::AnalyseCircuit(state);
  results.json_members.push_back(transient::AnalysisMember(analysis));
  std::string output = request.format == "json" ? shell::ToJson(results) : shell::ToCsv(results);
  if (!request.graph.empty()) WriteGraph(state, analysis, request.graph, request.language);
  return output;
}

}  // namespace

const platform::BatchMode kTransientAnalysisBatch{
    .inputs = {{.option = "--circuit"}},
    .help = kConsoleText<&LanguageTexts::transient_analysis, &ConsoleTexts::batch_help>,
    .takes_graph = true,
    .run = RunCircuit,
    .load = [](const platform::BatchRequest& request) -> platform::LocalizedProgramBody {
      return [state = AcceptedCircuit(request)](platform::Language language,
                                                platform::Adapter& adapter,
                                                platform::Frontend& frontend) {
        run_transient_analysis_from(state, language, adapter, frontend);
      };
    },
};

}  // namespace programs
