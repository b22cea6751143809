#include "programs/signal_synthesis_batch.h"

#include <memory>

#include "platform/headless/headless_frontend.h"
#include "platform/headless/png_file.h"
#include "programs/signal_synthesis_table.h"
#include "shell/data_file.h"
#include "synthesis/graph_drawing.h"
#include "synthesis/results_export.h"
#include "synthesis/scale_tables.h"
#include "synthesis/spectrum_file.h"
#include "synthesis/synthesize.h"
#include "toolkit/console.h"

namespace programs {

namespace {

// The graph as the graph screen shows it, drawn on an adapter that no front end presents.
void WriteGraph(const synthesis::SynthesisState& state, const std::string& path,
                platform::Language language) {
  auto adapter = std::make_unique<platform::Adapter>();
  platform::HeadlessFrontend no_display({});
  toolkit::Console console(*adapter, no_display);
  synthesis::DrawGraph(console, state, TextsIn(language).signal_synthesis.screens);
  platform::write_screen_png(path, *adapter);
}

std::string RunSpectrum(const platform::BatchRequest& request) {
  synthesis::SynthesisState state;
  try {
    synthesis::ReadSpectrum(shell::ReadDataText(request.input), kSignalSynthesisTable.field, state);
  } catch (const shell::DataFileError& error) {
    throw platform::BatchInputError(error.describe(request.input));
  }
  synthesis::SYNTHESIZE(state);
  const shell::ResultsFile results = synthesis::ResultsOf(state);
  std::string output = request.format == "json" ? shell::ToJson(results) : shell::ToCsv(results);
  if (!request.graph.empty()) {
    synthesis::FillScaleTables(state);
    WriteGraph(state, request.graph, request.language);
  }
  return output;
}

}  // namespace

const platform::BatchMode kSignalSynthesisBatch{
    .input_option = "--spectrum",
    .help =
        "Batch mode, without a screen:\n"
        "  --spectrum=FILE       read the spectrum from FILE (- for standard input) and print\n"
        "                        the results table: the 24 points, Amax, Amean, the RMS value\n"
        "                        and the total harmonic distortion\n"
        "  --format=csv|json     how the results are printed (csv by default)\n"
        "  --graph=FILE.png      write the graph as a 640 x 480 picture as well\n"
        "A spectrum file has a line \"N AMPLITUDE PHASE\" for each harmonic N from 1 to 10 (the\n"
        "initial phase in degrees, 0 when left out) and \"0 VALUE\" for the constant component;\n"
        "what it leaves out is 0, and \"#\" starts a comment. The values obey the input screen's\n"
        "rules: at most 6 characters, magnitudes up to 400, amplitudes not negative, at least one\n"
        "amplitude not 0. A bad file is told in one line and gives exit status 2.\n",
    .takes_graph = true,
    .run = RunSpectrum,
};

}  // namespace programs
