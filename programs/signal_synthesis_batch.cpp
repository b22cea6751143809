/*
 * Runs the signal synthesis without a screen: one input text becomes a SynthesisState, and that
 * state becomes a text with an optional picture and sound. RunBatch chooses the path by option:
 * RunSpectrum enters the state straight from a spectrum, RunSamples derives it from samples by
 * harmonic analysis, and both finish in WithPictureAndSound. On either path the scale tables are
 * filled first, then the spectrum, and SYNTHESIZE runs before anything is drawn or exported. A
 * DataFileError raised on the way in is rethrown as BatchInputError with the input's name in it.
 * The mode's load entry instead hands an accepted spectrum to the interactive program.
 */
#include "programs/signal_synthesis_batch.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/files/png_file.h"
#include "platform/frontend_texts.h"
#include "platform/no_display_frontend.h"
#include "platform/wav_file.h"
#include "programs/signal_synthesis.h"
#include "programs/signal_synthesis_table.h"
#include "shell/data_file.h"
#include "synthesis/graph_drawing.h"
#include "synthesis/harmonic_analysis.h"
#include "synthesis/results_export.h"
#include "synthesis/samples_file.h"
#include "synthesis/scale_tables.h"
#include "synthesis/sound_clip.h"
#include "synthesis/spectrum_file.h"
#include "synthesis/synthesize.h"
#include "toolkit/console.h"

namespace programs {

namespace {

// The graph as the graph screen shows it, drawn on an adapter that no front end presents.
platform::PendingFile GraphFile(const synthesis::SynthesisState& state, const std::string& path,
                                platform::Language language) {
  // Adapter and front end are declared before the console built on them, so they are destroyed
  // after it; the picture's bytes are taken while the adapter still lives.
  auto adapter = std::make_unique<platform::Adapter>();
  platform::NoDisplayFrontend no_display;
  toolkit::Console console(*adapter, no_display);
  synthesis::DrawGraph(console, state, TextsIn(language).signal_synthesis.screens);
  return platform::PendingFile(path, platform::screen_png_bytes(*adapter));
}

// The spectrum of the file entered and accepted, as the input screen leaves it.
synthesis::SynthesisState AcceptedSpectrum(const platform::BatchRequest& request) {
  synthesis::SynthesisState state;
  synthesis::FillScaleTables(state);
  const auto& texts = TextsIn(request.language).signal_synthesis.spectrum_file;
  try {
    // The field constants come from the Russian table whatever the request's language, while
    // `texts` follows the request: the language changes the wording of an error, not the limits
    // handed to the reader.
    synthesis::ReadSpectrum(shell::ReadDataText(request.input, texts.file),
                            kSignalSynthesisTable.field, texts, state);
  } catch (const shell::DataFileError& error) {
    throw platform::BatchInputError(error.describe(request.input, texts.file));
  }
  synthesis::SYNTHESIZE(state);
  return state;
}

// The output with the graph and the sound of the accepted spectrum, as far as they are asked for.
platform::BatchOutput WithPictureAndSound(std::string text, const synthesis::SynthesisState& state,
                                          const platform::BatchRequest& request) {
  // An empty path means that the file was not asked for. With both asked for, the graph comes
  // first in `files` and the sound second.
  platform::BatchOutput output{.text = std::move(text), .files = {}};
  if (!request.graph.empty())
    output.files.push_back(GraphFile(state, request.graph, request.language));
  if (!request.sound.empty())
    output.files.emplace_back(
        request.sound,
        platform::wav_bytes(synthesis::SoundClipOf(state).samples, synthesis::kSoundRate));
  return output;
}

platform::BatchOutput RunSpectrum(const platform::BatchRequest& request) {
  synthesis::SynthesisState state = AcceptedSpectrum(request);
  // ResultsOf needs the synthesized state, which AcceptedSpectrum has already produced. Any format
  // but kJson is written as CSV.
  const shell::ResultsFile results = synthesis::ResultsOf(state);
  return WithPictureAndSound(request.format == platform::OutputFormat::kJson
                                 ? shell::ToJson(results)
                                 : shell::ToCsv(results),
                             state, request);
}

// The spectrum of the samples in the file, as a spectrum file that --spectrum reads.
platform::BatchOutput RunSamples(const platform::BatchRequest& request) {
  const auto& texts = TextsIn(request.language).signal_synthesis;
  const shell::FieldConstants& field = kSignalSynthesisTable.field;
  synthesis::SynthesisState state;
  synthesis::FillScaleTables(state);
  // Declared outside the try block because the comments of the spectrum file below need the
  // residual and the count after the samples themselves are gone.
  synthesis::HarmonicAnalysis analysis;
  std::size_t count = 0;
  try {
    const std::vector<float> samples = synthesis::ReadSamples(
        shell::ReadDataText(request.input, texts.samples_file.file), field, texts.samples_file);
    count = samples.size();
    analysis = synthesis::AnalyseHarmonics(samples);
    // Kept inside the try block so that a DataFileError from the conversion is reported against
    // the input just as one from reading is.
    synthesis::SpectrumOfAnalysis(analysis, field, texts.spectrum_file, texts.samples_file, state);
  } catch (const shell::DataFileError& error) {
    throw platform::BatchInputError(error.describe(request.input, texts.samples_file.file));
  }
  synthesis::SYNTHESIZE(state);
  using platform::filled;
  // "-" stands for standard input, which is named here in the request's language.
  const std::string source(request.input == "-" ? texts.samples_file.file.standard_input
                                                : std::string_view(request.input));
  char residual[32];
  // The L in the format requires residual_rms to be a long double. Four significant digits are
  // kept, so 0.00123456 is written as 0.001235; even with a sign and a four-digit exponent the
  // text fits the 32 bytes.
  std::snprintf(residual, sizeof residual, "%.4Lg", analysis.residual_rms);
  const std::string comments[] = {
      filled(texts.samples_file.spectrum_of, {std::to_string(count), source}),
      filled(texts.samples_file.left_out, {residual})};
  return WithPictureAndSound(synthesis::SpectrumFileText(state, field, comments), state, request);
}

platform::BatchOutput RunBatch(const platform::BatchRequest& request) {
  // Whatever is not --samples is read as a spectrum, so a further input option needs its own
  // branch here.
  return request.option == "--samples" ? RunSamples(request) : RunSpectrum(request);
}

}  // namespace

const platform::BatchMode kSignalSynthesisBatch{
    .inputs = {{.option = "--spectrum"},
               {.option = "--samples", .formats = {platform::OutputFormat::kSpectrum}}},
    .help = kConsoleText<&LanguageTexts::signal_synthesis, &ConsoleTexts::batch_help>,
    .takes_graph = true,
    .takes_sound = true,
    .run = RunBatch,
    .load = [](const platform::BatchRequest& request) -> platform::LocalizedProgramBody {
      // The file is read and synthesized while load runs, so a bad input throws before there is a
      // body to start. The closure holds the state by value and does not refer to the request.
      return [state = AcceptedSpectrum(request)](platform::Language language,
                                                 platform::Adapter& adapter,
                                                 platform::Frontend& frontend) {
        run_signal_synthesis_from(state, language, adapter, frontend);
      };
    },
};

}  // namespace programs
