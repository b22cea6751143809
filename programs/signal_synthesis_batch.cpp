#include "programs/signal_synthesis_batch.h"

#include <memory>

#include "platform/headless/headless_frontend.h"
#include "platform/headless/png_file.h"
#include "programs/signal_synthesis.h"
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

// The spectrum of the file entered and accepted, as the input screen leaves it.
synthesis::SynthesisState AcceptedSpectrum(const platform::BatchRequest& request) {
  synthesis::SynthesisState state;
  synthesis::FillScaleTables(state);
  const auto& texts = TextsIn(request.language).signal_synthesis.spectrum_file;
  try {
    synthesis::ReadSpectrum(shell::ReadDataText(request.input, texts.file),
                            kSignalSynthesisTable.field, texts, state);
  } catch (const shell::DataFileError& error) {
    throw platform::BatchInputError(error.describe(request.input, texts.file));
  }
  synthesis::SYNTHESIZE(state);
  return state;
}

std::string RunSpectrum(const platform::BatchRequest& request) {
  synthesis::SynthesisState state = AcceptedSpectrum(request);
  const shell::ResultsFile results = synthesis::ResultsOf(state);
  std::string output = request.format == "json" ? shell::ToJson(results) : shell::ToCsv(results);
  if (!request.graph.empty()) {
    WriteGraph(state, request.graph, request.language);
  }
  return output;
}

}  // namespace

const platform::BatchMode kSignalSynthesisBatch{
    .inputs = {{.option = "--spectrum"}},
    .help = kConsoleText<&LanguageTexts::signal_synthesis, &ConsoleTexts::batch_help>,
    .takes_graph = true,
    .run = RunSpectrum,
    .load = [](const platform::BatchRequest& request) -> platform::LocalizedProgramBody {
      return [state = AcceptedSpectrum(request)](platform::Language language,
                                                 platform::Adapter& adapter,
                                                 platform::Frontend& frontend) {
        run_signal_synthesis_from(state, language, adapter, frontend);
      };
    },
};

}  // namespace programs
