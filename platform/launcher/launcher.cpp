// The command line of both programs, and one run of a program on the chosen front end.
//
// A program with a batch mode runs it instead when its data file is given: no front end is made.
//
// Exit statuses: 0 when the program ended (by its exit routine, or in a headless run when the
// script is used up) and its pictures are written, and for --help and --version; 2 for a command
// line that cannot be run (unknown option, bad value, bad key script, no terminal, a window module
// that is missing or cannot be loaded) and for a bad data file of a batch run or of --load; 1
// when the run itself fails (the front end cannot start, an error escapes the program, a picture
// or standard output cannot be written).
#include "platform/launcher/launcher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/cp866.h"
#include "platform/files/png_file.h"
#include "platform/files/screen_dump.h"
#include "platform/frontend_texts.h"
#include "platform/headless/key_script.h"
#include "platform/launcher/frontend_registry.h"
#include "platform/launcher/help_text.h"
#include "platform/launcher/usage_error.h"
#include "platform/launcher/window_loader.h"
#include "platform/whole_file.h"

#ifndef PROGRAM_VERSION
#define PROGRAM_VERSION "unknown"
#endif

namespace platform {

namespace {

constexpr int kRunError = 1;  // a failure that is no PersonError

// The message may quote the command line (an option, a key script, a file name): what would act
// on the terminal rather than show is shown as "?".
void print_error(const ProgramInfo& info, const std::string& message) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(),
               printable_utf8(message).c_str());
}

// Prints `text` on standard output: 0, or 1 with a message when it cannot (a full disk, a
// file-size limit).
int print_output(const ProgramInfo& info, std::string_view text, Language language,
                 std::string_view FrontendTexts::*failure) {
  const int error = write_standard_output(text);
  if (error == 0) return 0;
  print_error(info, filled(frontend_texts(language).*failure, {error_reason(error, language)}));
  return kRunError;
}

// A usage error told in the language of the run.
UsageError usage_error(Language language, std::string_view FrontendTexts::*text,
                       std::initializer_list<std::string_view> values = {}) {
  return UsageError(filled(frontend_texts(language).*text, values));
}

// The value of "--name=value", or nullopt when `arg` is a different option.
std::optional<std::string> option_value(std::string_view arg, std::string_view name,
                                        Language language) {
  if (!arg.starts_with(name)) return std::nullopt;
  std::string_view rest = arg.substr(name.size());
  if (rest.empty()) throw usage_error(language, &FrontendTexts::needs_value, {name});
  if (rest[0] != '=') return std::nullopt;
  return std::string(rest.substr(1));
}

// The place of `value` among the values the option allows.
std::size_t choice_of(std::string_view option, const std::string& value,
                      const std::vector<std::string_view>& allowed, Language language) {
  for (std::size_t i = 0; i < allowed.size(); ++i)
    if (value == allowed[i]) return i;
  std::string list;
  for (std::string_view choice : allowed) {
    if (!list.empty()) list += '|';
    list += choice;
  }
  throw usage_error(language, &FrontendTexts::invalid_value, {value, option, list});
}

std::string one_of(std::string_view option, const std::string& value,
                   const std::vector<std::string_view>& allowed, Language language) {
  return std::string(allowed[choice_of(option, value, allowed, language)]);
}

// A value of an option and what it stands for.
template <class Value>
struct Choice {
  std::string_view name;
  Value value;
};

template <class Value, std::size_t N>
Value chosen(std::string_view option, const std::string& value, const Choice<Value> (&choices)[N],
             Language language) {
  std::vector<std::string_view> names;
  for (const Choice<Value>& choice : choices) names.push_back(choice.name);
  return choices[choice_of(option, value, names, language)].value;
}

constexpr Choice<GraphicsProtocol> kGraphicsChoices[] = {{"sixel", GraphicsProtocol::kSixel},
                                                         {"kitty", GraphicsProtocol::kKitty},
                                                         {"braille", GraphicsProtocol::kBraille}};
constexpr Choice<Aspect> kAspectChoices[] = {{"4:3", Aspect::kFourThree},
                                             {"square", Aspect::kSquare}};

std::string file_name(std::string_view option, const std::string& value, Language language) {
  if (value.empty()) throw usage_error(language, &FrontendTexts::needs_file_name, {option});
  return value;
}

enum class Action { kRun, kBatch, kHelp, kVersion };

// The options of a batch run, when the program has a batch mode; false for any other option. The
// format is checked once the input is known: each input has formats of its own.
bool parse_batch_option(std::string_view arg, const BatchMode* batch, BatchRequest& request,
                        std::string& format, Language language) {
  if (!batch) return false;
  for (const BatchInput& input : batch->inputs) {
    if (auto file = option_value(arg, input.option, language)) {
      request.input = file_name(input.option, *file, language);
      request.option = input.option;
      return true;
    }
  }
  if (auto given = option_value(arg, "--format", language)) {
    format = *given;
  } else if (auto graph =
                 batch->takes_graph ? option_value(arg, "--graph", language) : std::nullopt) {
    request.graph = file_name("--graph", *graph, language);
  } else {
    return false;
  }
  return true;
}

const BatchInput& input_named(const BatchMode& batch, std::string_view option) {
  for (const BatchInput& input : batch.inputs)
    if (input.option == option) return input;
  return batch.inputs.front();
}

// The language the command line asks for anywhere on it (the last valid --lang), or the locale's:
// so that even an error before --lang on the line speaks it.
Language language_asked(int argc, char** argv) {
  Language language = language_of_environment();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--lang="))
      if (auto named = language_named(arg.substr(7))) language = *named;
  }
  return language;
}

// The names of the front ends, as --frontend= takes them.
std::vector<std::string_view> frontend_names() {
  std::vector<std::string_view> names;
  for (const FrontendEntry& entry : frontend_registry()) names.push_back(entry.name);
  return names;
}

std::vector<std::string_view> format_names(const std::vector<OutputFormat>& formats) {
  std::vector<std::string_view> names;
  for (OutputFormat format : formats) names.push_back(format_name(format));
  return names;
}

// `load` is the file a run on a screen starts with, if any.
Action parse_command_line(int argc, char** argv, const ProgramInfo& info, LaunchOptions& options,
                          BatchRequest& batch, BatchRequest& load) {
  std::string_view screen_option;  // the first option of a run on a screen
  std::string format;              // as --format= gives it, checked once the input is known
  options.language = language_asked(argc, argv);
  const Language language = options.language;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return Action::kHelp;
    if (arg == "--version") return Action::kVersion;
    if (parse_batch_option(arg, info.batch, batch, format, language)) continue;
    // Runs on a screen and batch runs alike speak the language asked for.
    if (auto lang = option_value(arg, "--lang", language)) {
      one_of("--lang", *lang, language_codes(), language);
      continue;
    }
    // A batch run writes its sound, a headless run what the program would play.
    if (auto sound = info.batch && info.batch->takes_sound ? option_value(arg, "--sound", language)
                                                           : std::nullopt) {
      options.sound = file_name("--sound", *sound, language);
      continue;
    }
    if (screen_option.empty()) screen_option = arg.substr(0, arg.find('='));
    if (auto file =
            info.batch && info.batch->load ? option_value(arg, "--load", language) : std::nullopt) {
      load.input = file_name("--load", *file, language);
      load.option = info.batch->inputs.front().option;
    } else if (arg == "--no-animation") {
      options.no_animation = true;
    } else if (auto frontend = option_value(arg, "--frontend", language)) {
      options.frontend =
          frontend_registry()[choice_of("--frontend", *frontend, frontend_names(), language)].kind;
    } else if (auto keys = option_value(arg, "--keys", language)) {
      options.keys = *keys;
      options.keys_given = true;
    } else if (auto dump = option_value(arg, "--dump", language)) {
      options.dump = file_name("--dump", *dump, language);
    } else if (auto png = option_value(arg, "--png", language)) {
      options.png = file_name("--png", *png, language);
    } else if (auto width = option_value(arg, "--png-cell-width", language)) {
      options.png_cell_width =
          one_of("--png-cell-width", *width, {"8", "9"}, language) == "9" ? 9 : 8;
    } else if (auto aspect = option_value(arg, "--aspect", language)) {
      options.aspect = chosen("--aspect", *aspect, kAspectChoices, language);
    } else if (auto graphics = option_value(arg, "--graphics", language)) {
      options.graphics = chosen("--graphics", *graphics, kGraphicsChoices, language);
    } else {
      throw usage_error(language, &FrontendTexts::unknown_option, {arg});
    }
  }
  load.language = options.language;
  if (!info.batch) return Action::kRun;
  const std::string input_file = std::string(info.batch->inputs.front().option) + "=" +
                                 std::string(frontend_texts(language).file);
  if (batch.input.empty()) {
    if (!format.empty())
      throw usage_error(language, &FrontendTexts::needs, {"--format", input_file});
    if (!batch.graph.empty())
      throw usage_error(language, &FrontendTexts::needs, {"--graph", input_file});
    return Action::kRun;
  }
  const BatchInput& input = input_named(*info.batch, batch.option);
  if (input.starts_screen && format.empty() && batch.graph.empty() && info.batch->load) {
    if (!load.input.empty())
      throw usage_error(language, &FrontendTexts::one_start_file, {"--load", input.option});
    load = batch;
    return Action::kRun;
  }
  if (!screen_option.empty())
    throw usage_error(language, &FrontendTexts::without_screen, {input.option, screen_option});
  batch.format =
      format.empty()
          ? input.formats.front()
          : input.formats[choice_of("--format", format, format_names(input.formats), language)];
  batch.language = options.language;
  batch.sound = options.sound;
  return Action::kBatch;
}

// A batch run: the data file in, the results on standard output, nothing of a front end started.
// Its files are put in place only once the results are out: a run that fails leaves none.
int run_batch(const ProgramInfo& info, const BatchRequest& request) {
  BatchOutput output = info.batch->run(request);
  if (const int status =
          print_output(info, output.text, request.language, &FrontendTexts::cannot_write_results))
    return status;
  for (PendingFile& file : output.files) file.commit();
  return 0;
}

// The chosen front end (the first of the registry by default), checked against the machine and
// the rest of the command line; throws UsageError.
const FrontendEntry& check_frontend(LaunchOptions& options) {
  if (!options.frontend) options.frontend = frontend_registry().front().kind;
  const FrontendEntry& chosen = find_frontend(*options.frontend);
  if (!chosen.built) throw usage_error(options.language, chosen.not_built);
  if (chosen.check) chosen.check(options);
  // The options of another front end; the last entry's are told first.
  for (auto entry = frontend_registry().rbegin(); entry != frontend_registry().rend(); ++entry) {
    if (&*entry == &chosen) continue;
    for (const OwnedOption& option : entry->options)
      if (option.given(options))
        throw usage_error(options.language, &FrontendTexts::needs,
                          {option.name, "--frontend=" + std::string(entry->name)});
  }
  return chosen;
}

// The pictures of the last screen that the command line asks for.
void write_pictures(const LaunchOptions& options, const Adapter& adapter, bool ended) {
  if (!options.dump.empty()) write_screen_dump(options.dump, adapter, ended);
  if (!options.png.empty()) write_screen_png(options.png, adapter, options.png_cell_width);
}

// Parse, check the options against the chosen front end, make it, run, write the pictures; an
// error told to the person leaves at any step.
int launch_steps(int argc, char** argv, const ProgramInfo& info, const LocalizedProgramBody& body,
                 LaunchOptions& options) {
  BatchRequest load;
  BatchRequest batch;
  switch (parse_command_line(argc, argv, info, options, batch, load)) {
    case Action::kBatch:
      return run_batch(info, batch);
    case Action::kHelp:
      return print_output(info, help_text(info, options.language), options.language,
                          &FrontendTexts::cannot_write_output);
    case Action::kVersion:
      return print_output(info, std::string(info.name) + " " + PROGRAM_VERSION + "\n",
                          options.language, &FrontendTexts::cannot_write_output);
    case Action::kRun:
      break;
  }
  const FrontendEntry& chosen = check_frontend(options);
  std::vector<KeyString> keys = parse_key_script(options.keys, options.language);
  // A bad file to start with is told as the batch run tells it, before any screen is made.
  const LocalizedProgramBody run_body = load.input.empty() ? body : info.batch->load(load);

  FrontendStart start{.options = options, .info = info, .body = body, .keys = std::move(keys)};
  std::unique_ptr<Frontend> frontend = chosen.make(start);
  auto adapter = std::make_unique<Adapter>();
  const Language language = options.language;
  RunResult result =
      run_program([&](Adapter& run_adapter,
                      Frontend& run_frontend) { run_body(language, run_adapter, run_frontend); },
                  *adapter, *frontend, language);
  frontend.reset();

  int status = 0;
  if (!result.error.empty()) {
    print_error(info, filled(frontend_texts(language).run_failed, {result.error}));
    status = kRunError;
  }
  // The pictures are written even after a failure: they show where it happened.
  write_pictures(options, *adapter, result.ended);
  return status;
}

}  // namespace

int launch(int argc, char** argv, const ProgramInfo& info, const LocalizedProgramBody& body) {
  LaunchOptions options;
  try {
    return launch_steps(argc, argv, info, body, options);
  } catch (const PersonError& error) {
    print_error(info, error.told_in(options.language));
    return error.exit_status();
  } catch (const std::exception& error) {
    print_error(info, error.what());
    return kRunError;
  }
}

}  // namespace platform
