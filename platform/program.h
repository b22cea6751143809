// What a program is to the platform: its description, its body (the run on an adapter and a front
// end), its batch mode, and one run of the body on a front end, which every launcher shares.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adapter.h"
#include "platform/frontend.h"
#include "platform/language.h"
#include "platform/person_error.h"
#include "platform/whole_file.h"

namespace platform {

// Runs the program until it ends (ProgramEnded) or the scripted keys run out (KeysExhausted).
using ProgramBody = std::function<void(Adapter& adapter, Frontend& frontend)>;
// The same run in the language the command line or the locale chose.
using LocalizedProgramBody =
    std::function<void(Language language, Adapter& adapter, Frontend& frontend)>;

// What a batch run writes on standard output, as --format= names it.
enum class OutputFormat { kCsv, kJson, kCircuit, kSpectrum };
constexpr std::string_view kOutputFormatNames[] = {"csv", "json", "circuit", "spectrum"};
constexpr std::string_view format_name(OutputFormat format) {
  return kOutputFormatNames[static_cast<std::size_t>(format)];
}

// What a batch run is asked for: one data file in, the results out on standard output.
struct BatchRequest {
  std::string input;                         // the data file, "-" for standard input
  OutputFormat format = OutputFormat::kCsv;  // one of the input's formats
  std::string graph;                         // a picture of the graph to write as well, or empty
  std::string sound = {};                    // the sound of the results to write as well, or empty
  Language language = Language::kRussian;    // of the texts in the picture of the graph
  std::string option = {};  // the input's option ("--circuit"); empty for the first input
};

// A data file that the program refuses; the message is one line naming the file, the line, the
// field and the rule.
struct BatchInputError : PersonError {
  explicit BatchInputError(const std::string& message) : PersonError(Kind::kUsage, message) {}
};

// A kind of data file a batch mode reads, named by its option.
struct BatchInput {
  std::string_view option;  // "--spectrum"
  // Of --format; the first by default.
  std::vector<OutputFormat> formats = {OutputFormat::kCsv, OutputFormat::kJson};
  // Given without --format, the file starts the program on a screen, as --load does.
  bool starts_screen = false;
};

// What a batch run makes: the text for standard output and the files asked for (the graph's
// picture, the sound), written but put in place only once the text is out, so that a run that
// fails leaves none of them.
struct BatchOutput {
  std::string text;
  std::vector<PendingFile> files;
};

// A program's batch mode: no screen at all and no front end started. `run` throws
// BatchInputError for a bad data file (exit status 2) and any other std::exception when it cannot
// finish (status 1).
// `load` reads the file the same way for a run on a screen (--load=FILE reads the first input)
// and returns that run, which starts with the file's data entered and accepted; it throws
// BatchInputError before any screen is made.
struct BatchMode {
  std::vector<BatchInput> inputs;
  Translated help;  // its lines in --help, each ending in a line break
  bool takes_graph = false;
  bool takes_sound = false;
  std::function<BatchOutput(const BatchRequest&)> run;
  std::function<LocalizedProgramBody(const BatchRequest&)> load;
};

struct ProgramInfo {
  std::string_view name;             // "signal_synthesis"
  Translated summary;                // one line for --help
  const BatchMode* batch = nullptr;  // none in a program without a batch mode
  Translated title;  // the program's name as its title bar says it, UTF-8 (the window's)
};

// How a run ended: through the exit routine (`ended`), or with an error escaping the program.
struct RunResult {
  bool ended = false;
  std::string error;  // empty unless a std::exception escaped
};

// Runs the body until the program ends or the scripted keys run out, then closes the front end.
// An error without words of its own is told in `language`.
RunResult run_program(const ProgramBody& body, Adapter& adapter, Frontend& frontend,
                      Language language = Language::kEnglish);

}  // namespace platform
