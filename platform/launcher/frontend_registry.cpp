/*
 * Builds the table that turns a front end's kind into the functions that check and make it. The
 * launcher finds an entry, refuses it if it is not built, runs its check, refuses options owned by
 * the other entries, and only then calls make. A FrontendStart carries the parsed options and keys
 * into that last step.
 */
#include "platform/launcher/frontend_registry.h"

#include <unistd.h>

#include <optional>

#include "platform/files/program_icon.h"
#include "platform/headless/headless_frontend.h"
#include "platform/launcher/usage_error.h"
#include "platform/launcher/window_loader.h"
#include "platform/terminal/terminal_frontend.h"

namespace platform {

namespace {

constexpr int kWindowIconSize = 64;

// Where the window's module sits relative to the programs, in a build that has it.
#ifdef WINDOW_MODULE_PATH
constexpr const char* kWindowModulePath = WINDOW_MODULE_PATH;
#else
// With no path the window entry stays listed but is marked as not built, so check_frontend throws
// its not_built text before make_window can use the null.
constexpr const char* kWindowModulePath = nullptr;
#endif
constexpr bool kWindowBuilt = kWindowModulePath != nullptr;

// Both streams must be terminals: piping just the output is enough to be refused. The message
// mentions the window only in a build that has one.
void check_terminal(const LaunchOptions& options) {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return;
  const FrontendTexts& texts = frontend_texts(options.language);
  throw UsageError(filled(texts.not_a_terminal, {kWindowBuilt ? texts.or_window : ""}));
}

std::unique_ptr<Frontend> make_terminal(FrontendStart& start) {
  return make_terminal_frontend({.no_animation = start.options.no_animation,
                                 .graphics = start.options.graphics,
                                 .language = start.options.language});
}

std::unique_ptr<Frontend> make_headless(FrontendStart& start) {
  // The keys are moved out of `start`, so one FrontendStart can make only one headless front end.
  auto headless = std::make_unique<HeadlessFrontend>(std::move(start.keys));
  headless->write_sounds_to(start.options.sound);
  return headless;
}

std::unique_ptr<Frontend> make_window(FrontendStart& start) {
  const LaunchOptions& options = start.options;
  // Only a window run loads the window's libraries.
  const WindowModule window(window_module_path(kWindowModulePath, options.language),
                            options.language);
  return window.open({.program = std::string(start.info.name),
                      .title = std::string(start.info.title.in(options.language)),
                      // The icon installed with the program, made from its main menu in Russian.
                      .icon = icon_from(first_screen([&](Adapter& adapter, Frontend& frontend) {
                                          // This is the program's own run even when --load gave a
                                          // file, so the icon does not depend on that file or on
                                          // --lang.
                                          start.body(Language::kRussian, adapter, frontend);
                                        }),
                                        kWindowIconSize),
                      .aspect = options.aspect.value_or(Aspect::kFourThree),
                      .animate = !options.no_animation,
                      .language = options.language});
}

// An empty "--keys=" still counts as given, hence its flag; the file options can test for empty
// because the parser refuses empty names. A cell width of 8 equals the default and does not count.
constexpr OwnedOption kHeadlessOptions[] = {
    {"--keys", [](const LaunchOptions& options) { return options.keys_given; }},
    {"--dump", [](const LaunchOptions& options) { return !options.dump.empty(); }},
    {"--sound", [](const LaunchOptions& options) { return !options.sound.empty(); }},
    {"--png", [](const LaunchOptions& options) { return !options.png.empty(); }},
    {"--png-cell-width", [](const LaunchOptions& options) { return options.png_cell_width != 8; }},
};
constexpr OwnedOption kWindowOptions[] = {
    {"--aspect", [](const LaunchOptions& options) { return options.aspect.has_value(); }},
};

// Order matters: the first entry is the default, and check_frontend looks for foreign options from
// the last. A terminal run given both --keys and --aspect is told about --aspect.
const FrontendEntry kFrontends[] = {
    {.kind = FrontendKind::kTerminal,
     .name = "terminal",
     .check = check_terminal,
     .make = make_terminal},
    {.kind = FrontendKind::kHeadless,
     .name = "headless",
     .options = kHeadlessOptions,
     .make = make_headless},
    {.kind = FrontendKind::kWindow,
     .name = "window",
     .options = kWindowOptions,
     .built = kWindowBuilt,
     .not_built = &FrontendTexts::no_window_in_build,
     .make = make_window},
};

}  // namespace

std::span<const FrontendEntry> frontend_registry() {
  return kFrontends;
}

const FrontendEntry& find_frontend(FrontendKind kind) {
  for (const FrontendEntry& entry : kFrontends)
    if (entry.kind == kind) return entry;
  // Reached only for a kind without an entry; the default front end stands in.
  return kFrontends[0];
}

}  // namespace platform
