#include "programs/transient_analysis_batch.h"

#include "programs/transient_analysis_table.h"
#include "shell/data_file.h"
#include "transient/circuit_file.h"
#include "transient/integrate.h"
#include "transient/results_export.h"

namespace programs {

namespace {

std::string RunCircuit(const platform::BatchRequest& request) {
  transient::TransientState state;
  try {
    transient::ReadCircuit(shell::ReadDataText(request.input), kTransientAnalysisTable.field,
                           state);
  } catch (const shell::DataFileError& error) {
    throw platform::BatchInputError(error.describe(request.input));
  }
  transient::INTEGRATE(state);
  const shell::ResultsFile results = transient::ResultsOf(state);
  return request.format == "json" ? shell::ToJson(results) : shell::ToCsv(results);
}

}  // namespace

const platform::BatchMode kTransientAnalysisBatch{
    .input_option = "--circuit",
    .help =
        "Batch mode, without a screen:\n"
        "  --circuit=FILE        read the circuit from FILE (- for standard input) and print\n"
        "                        every row of the results table: t, u(t) and i(t)\n"
        "  --format=csv|json     how the results are printed (csv by default)\n"
        "A circuit file has a line \"NAME VALUE\" (or \"NAME = VALUE\") for each value of the\n"
        "input picture: tk (the duration), a10, a11, a12, a20, a21, a22, Uc0 and iL0; what it\n"
        "leaves out is 0, and \"#\" starts a comment. The values obey the input screen's rules:\n"
        "at most 12 characters, magnitudes up to 999999, tk not negative, tk and one of a11,\n"
        "a12, a21, a22 not 0. A bad file is told in one line and gives exit status 2.\n",
    .takes_graph = false,
    .run = RunCircuit,
};

}  // namespace programs
