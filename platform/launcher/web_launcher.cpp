// The launcher of the web build: the page is the only front end and there is no command line.
// The page is told how the run ended: through the exit routine, or with an error that escaped
// the program (its text is shown to the student).
#include <emscripten.h>

#include <memory>
#include <string_view>

#include "platform/launcher/launcher.h"
#include "platform/web/web_frontend.h"

// clang-format off
EM_JS(void, web_program_ended, (int ended, const char* error), {
  Module["page"].programEnded(ended !== 0, UTF8ToString(error));
});
// clang-format on

namespace platform {

namespace {

// The page passes the language of its address as the only argument, "--lang=ru" or "--lang=en";
// without one, the program speaks Russian.
Language language_of_page(int argc, char** argv) {
  constexpr std::string_view kOption = "--lang=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with(kOption)) continue;
    if (auto language = language_named(arg.substr(kOption.size()))) return *language;
  }
  return Language::kRussian;
}

}  // namespace

int launch(int argc, char** argv, const ProgramInfo&, const LocalizedProgramBody& body) {
  const Language language = language_of_page(argc, argv);
  auto adapter = std::make_unique<Adapter>();
  RunResult result;
  {
    WebFrontend frontend;
    result = run_program([&](Adapter& run_adapter,
                             Frontend& run_frontend) { body(language, run_adapter, run_frontend); },
                         *adapter, frontend, language);
  }
  web_program_ended(result.ended ? 1 : 0, result.error.c_str());
  return result.error.empty() ? 0 : 1;
}

}  // namespace platform
