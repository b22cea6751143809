#include "programs/transient_analysis_batch.h"

#include "programs/transient_analysis.h"
#include "programs/transient_analysis_table.h"
#include "shell/data_file.h"
#include "transient/analysis_export.h"
#include "transient/circuit_analysis.h"
#include "transient/circuit_file.h"
#include "transient/integrate.h"
#include "transient/results_export.h"

namespace programs {

namespace {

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
  results.json_members.push_back(transient::AnalysisMember(transient::AnalyseCircuit(state)));
  return request.format == "json" ? shell::ToJson(results) : shell::ToCsv(results);
}

}  // namespace

const platform::BatchMode kTransientAnalysisBatch{
    .inputs = {{.option = "--circuit"}},
    .help = kConsoleText<&LanguageTexts::transient_analysis, &ConsoleTexts::batch_help>,
    .takes_graph = false,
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
