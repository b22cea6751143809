// The command line of both programs, and one run of a program on the chosen front end.
//
// A program with a batch mode runs it instead when its data file is given: no front end is made.
//
// Exit statuses: 0 when the program ended (by its exit routine, or in a headless run when the
// script is used up) and its pictures are written, and for --help and --version; 2 for a command
// line that cannot be run (unknown option, bad value, bad key script, no terminal, a window module
// that is missing or cannot be loaded) and for a bad data file of a batch run or of --load; 1
// when the run itself fails (the front end cannot start, an error escapes the program, a picture
// cannot be written).
#include "platform/launcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/frontend_texts.h"
#include "platform/headless/headless_frontend.h"
#include "platform/headless/key_script.h"
#include "platform/headless/png_file.h"
#include "platform/headless/program_icon.h"
#include "platform/headless/screen_dump.h"
#include "platform/terminal/terminal_frontend.h"
#include "platform/whole_file.h"
#include "platform/window_loader.h"

#ifndef PROGRAM_VERSION
#define PROGRAM_VERSION "unknown"
#endif

namespace platform {

namespace {

constexpr int kUsageError = 2;
constexpr int kRunError = 1;
constexpr int kWindowIconSize = 64;

// A command line that cannot be run; the message is one line for the user.
struct UsageError {
  std::string message;
};

void print_error(const ProgramInfo& info, const std::string& message) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(),
               message.c_str());
}

// The text with every "{name}" and "{summary}" replaced.
std::string filled_in(std::string_view text, std::string_view name, std::string_view summary) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text.substr(pos).starts_with("{name}")) {
      out += name;
      pos += 6;
    } else if (text.substr(pos).starts_with("{summary}")) {
      out += summary;
      pos += 9;
    } else {
      out += text[pos++];
    }
  }
  return out;
}

void print_help(const ProgramInfo& info, Language language) {
  std::string help = filled_in(frontend_texts(language).help, info.name, info.summary.in(language));
  if (info.batch) {
    help += '\n';
    help += info.batch->help.in(language);
  }
  std::fwrite(help.data(), 1, help.size(), stdout);
}

// A usage error told in the language of the run.
UsageError usage_error(Language language, std::string_view FrontendTexts::*text,
                       std::initializer_list<std::string_view> values = {}) {
  return UsageError{filled(frontend_texts(language).*text, values)};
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

std::string one_of(std::string_view option, const std::string& value,
                   const std::vector<std::string_view>& allowed, Language language) {
  for (std::string_view choice : allowed)
    if (value == choice) return value;
  std::string list;
  for (std::string_view choice : allowed) {
    if (!list.empty()) list += '|';
    list += choice;
  }
  throw usage_error(language, &FrontendTexts::invalid_value, {value, option, list});
}

std::string file_name(std::string_view option, const std::string& value, Language language) {
  if (value.empty()) throw usage_error(language, &FrontendTexts::needs_file_name, {option});
  return value;
}

enum class Action { kRun, kBatch, kHelp, kVersion };

// The options of a batch run, when the program has a batch mode; false for any other option. The
// format is checked once the input is known: each input has formats of its own.
bool parse_batch_option(std::string_view arg, const BatchMode* batch, BatchRequest& request,
                        Language language) {
  if (!batch) return false;
  for (const BatchInput& input : batch->inputs) {
    if (auto file = option_value(arg, input.option, language)) {
      request.input = file_name(input.option, *file, language);
      request.option = input.option;
      return true;
    }
  }
  if (auto format = option_value(arg, "--format", language)) {
    request.format = *format;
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

// `load` is the file a run on a screen starts with, if any.
Action parse_command_line(int argc, char** argv, const ProgramInfo& info, LaunchOptions& options,
                          bool& keys_given, BatchRequest& batch, BatchRequest& load) {
  std::string_view screen_option;  // the first option of a run on a screen
  options.language = language_asked(argc, argv);
  const Language language = options.language;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return Action::kHelp;
    if (arg == "--version") return Action::kVersion;
    if (parse_batch_option(arg, info.batch, batch, language)) continue;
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
          one_of("--frontend", *frontend, {"terminal", "headless", "window"}, language);
    } else if (auto keys = option_value(arg, "--keys", language)) {
      options.keys = *keys;
      keys_given = true;
    } else if (auto dump = option_value(arg, "--dump", language)) {
      options.dump = file_name("--dump", *dump, language);
    } else if (auto png = option_value(arg, "--png", language)) {
      options.png = file_name("--png", *png, language);
    } else if (auto width = option_value(arg, "--png-cell-width", language)) {
      options.png_cell_width =
          one_of("--png-cell-width", *width, {"8", "9"}, language) == "9" ? 9 : 8;
    } else if (auto aspect = option_value(arg, "--aspect", language)) {
      options.aspect = one_of("--aspect", *aspect, {"4:3", "square"}, language);
    } else if (auto graphics = option_value(arg, "--graphics", language)) {
      options.graphics = one_of("--graphics", *graphics, {"sixel", "kitty", "braille"}, language);
    } else {
      throw usage_error(language, &FrontendTexts::unknown_option, {arg});
    }
  }
  load.language = options.language;
  if (!info.batch) return Action::kRun;
  const std::string input_file = std::string(info.batch->inputs.front().option) + "=" +
                                 std::string(frontend_texts(language).file);
  if (batch.input.empty()) {
    if (!batch.format.empty())
      throw usage_error(language, &FrontendTexts::needs, {"--format", input_file});
    if (!batch.graph.empty())
      throw usage_error(language, &FrontendTexts::needs, {"--graph", input_file});
    return Action::kRun;
  }
  const BatchInput& input = input_named(*info.batch, batch.option);
  if (input.starts_screen && batch.format.empty() && batch.graph.empty() && info.batch->load) {
    if (!load.input.empty())
      throw usage_error(language, &FrontendTexts::one_start_file, {"--load", input.option});
    load = batch;
    return Action::kRun;
  }
  if (!screen_option.empty())
    throw usage_error(language, &FrontendTexts::without_screen, {input.option, screen_option});
  batch.format = batch.format.empty() ? std::string(input.formats.front())
                                      : one_of("--format", batch.format, input.formats, language);
  batch.language = options.language;
  batch.sound = options.sound;
  return Action::kBatch;
}

// A batch run: the data file in, the results on standard output, nothing of a front end started.
int run_batch(const ProgramInfo& info, const BatchRequest& request) {
  const FrontendTexts& texts = frontend_texts(request.language);
  std::string output;
  try {
    output = info.batch->run(request);
  } catch (const BatchInputError& error) {
    print_error(info, error.what());
    return kUsageError;
  } catch (const FileWriteError& error) {
    print_error(info, file_not_written(error, request.language));
    return kRunError;
  } catch (const std::exception& error) {
    print_error(info, error.what());
    return kRunError;
  }
  if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() ||
      std::fflush(stdout) != 0) {
    print_error(info, filled(texts.cannot_write_results, {error_reason(errno, request.language)}));
    return kRunError;
  }
  return 0;
}

std::unique_ptr<Frontend> make_frontend(const LaunchOptions& options, const ProgramInfo& info,
                                        const LocalizedProgramBody& body,
                                        std::vector<KeyString> keys,
                                        const std::optional<WindowModule>& window) {
  if (options.frontend == "headless") return std::make_unique<HeadlessFrontend>(std::move(keys));
  if (window)
    return window->open(
        {.program = std::string(info.name),
         .title = std::string(info.title.in(options.language)),
         // The icon installed with the program, made from its main menu in Russian.
         .icon = icon_from(first_screen([&](Adapter& adapter, Frontend& frontend) {
                             body(Language::kRussian, adapter, frontend);
                           }),
                           kWindowIconSize),
         .aspect = options.aspect == "square" ? Aspect::kSquare : Aspect::kFourThree,
         .animate = !options.no_animation,
         .language = options.language});
  return make_terminal_frontend(options);
}

}  // namespace

int launch(int argc, char** argv, const ProgramInfo& info, const LocalizedProgramBody& body) {
  LaunchOptions options;
  std::vector<KeyString> keys;
  std::optional<WindowModule> window;
  BatchRequest load;
  LocalizedProgramBody run_body = body;
  try {
    bool keys_given = false;
    BatchRequest batch;
    switch (parse_command_line(argc, argv, info, options, keys_given, batch, load)) {
      case Action::kBatch:
        return run_batch(info, batch);
      case Action::kHelp:
        print_help(info, options.language);
        return 0;
      case Action::kVersion:
        std::printf("%.*s %s\n", static_cast<int>(info.name.size()), info.name.data(),
                    PROGRAM_VERSION);
        return 0;
      case Action::kRun:
        break;
    }
    // Chosen or by default, the terminal front end needs a terminal.
    if (options.frontend.empty() || options.frontend == "terminal") {
      if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
#ifdef WINDOW_MODULE_PATH
        const std::string_view or_window = frontend_texts(options.language).or_window;
#else
        const std::string_view or_window;
#endif
        throw usage_error(options.language, &FrontendTexts::not_a_terminal, {or_window});
      }
      options.frontend = "terminal";
    }
#ifndef WINDOW_MODULE_PATH
    if (options.frontend == "window")
      throw usage_error(options.language, &FrontendTexts::no_window_in_build);
#endif
    if (!options.aspect.empty() && options.frontend != "window")
      throw usage_error(options.language, &FrontendTexts::needs, {"--aspect", "--frontend=window"});
    if (options.frontend != "headless") {
      for (auto [given, name] :
           {std::pair{keys_given, "--keys"}, std::pair{!options.dump.empty(), "--dump"},
            std::pair{!options.sound.empty(), "--sound"}, std::pair{!options.png.empty(), "--png"},
            std::pair{options.png_cell_width != 8, "--png-cell-width"}})
        if (given)
          throw usage_error(options.language, &FrontendTexts::needs, {name, "--frontend=headless"});
    }
    keys = parse_key_script(options.keys, options.language);
    // A bad file to start with is told as the batch run tells it, before any screen is made.
    if (!load.input.empty()) run_body = info.batch->load(load);
#ifdef WINDOW_MODULE_PATH
    // Only a window run loads the window's libraries.
    if (options.frontend == "window")
      window.emplace(window_module_path(WINDOW_MODULE_PATH, options.language), options.language);
#endif
  } catch (const UsageError& error) {
    print_error(info, error.message);
    return kUsageError;
  } catch (const KeyScriptError& error) {
    print_error(info, error.what());
    return kUsageError;
  } catch (const WindowUnavailable& error) {
    print_error(info, error.what());
    return kUsageError;
  } catch (const BatchInputError& error) {
    print_error(info, error.what());
    return kUsageError;
  }

  std::unique_ptr<Frontend> frontend;
  try {
    frontend = make_frontend(options, info, body, std::move(keys), window);
  } catch (const std::exception& error) {
    print_error(info, error.what());
    return kRunError;
  }
  auto adapter = std::make_unique<Adapter>();
  const Language language = options.language;
  RunResult result =
      run_program([&](Adapter& run_adapter,
                      Frontend& run_frontend) { run_body(language, run_adapter, run_frontend); },
                  *adapter, *frontend);
  frontend.reset();

  int status = 0;
  if (!result.error.empty()) {
    print_error(info, filled(frontend_texts(language).run_failed, {result.error}));
    status = kRunError;
  }
  // The pictures are written even after a failure: they show where it happened.
  try {
    if (!options.dump.empty()) write_screen_dump(options.dump, *adapter, result.ended);
    if (!options.png.empty()) write_screen_png(options.png, *adapter, options.png_cell_width);
  } catch (const FileWriteError& error) {
    print_error(info, file_not_written(error, language));
    status = kRunError;
  } catch (const std::exception& error) {
    print_error(info, error.what());
    status = kRunError;
  }
  return status;
}

}  // namespace platform
