#include "programs/transient_analysis_batch.h"

#include "programs/transient_analysis_table.h"
#include "shell/data_file.h"
#include "transient/analysis_export.h"
#include "transient/circuit_analysis.h"
#include "transient/circuit_file.h"
#include "transient/integrate.h"
#include "transient/results_export.h"

namespace programs {

namespace {

std::string RunCircuit(const platform::BatchRequest& request) {
  transient::TransientState state;
  const auto& texts = TextsIn(request.language).transient_analysis.circuit_file;
  try {
    transient::ReadCircuit(shell::ReadDataText(request.input, texts.file),
                           kTransientAnalysisTable.field, texts, state);
  } catch (const shell::DataFileError& error) {
    throw platform::BatchInputError(error.describe(request.input, texts.file));
  }
  transient::INTEGRATE(state);
  shell::ResultsFile results = transient::ResultsOf(state);
  results.json_members.push_back(transient::AnalysisMember(transient::AnalyseCircuit(state)));
  return request.format == "json" ? shell::ToJson(results) : shell::ToCsv(results);
}

}  // namespace

const platform::BatchMode kTransientAnalysisBatch{
    .input_option = "--circuit",
    .help = BothLanguages(&LanguageTexts::transient_analysis, &ConsoleTexts::batch_help),
    .takes_graph = false,
    .run = RunCircuit,
};

}  // namespace programs
