// The launcher of the web build: the page is the only front end and there is no command line.
// The page is told how the run ended: through the exit routine, or with an error that escaped
// the program (its text is shown to the student).
#include <emscripten.h>

#include <memory>

#include "platform/launcher.h"
#include "platform/web/web_frontend.h"

// clang-format off
EM_JS(void, web_program_ended, (int ended, const char* error), {
  Module["page"].programEnded(ended !== 0, UTF8ToString(error));
});
// clang-format on

namespace platform {

int launch(int, char**, const ProgramInfo&, const ProgramBody& body) {
  auto adapter = std::make_unique<Adapter>();
  RunResult result;
  {
    WebFrontend frontend;
    result = run_program(body, *adapter, frontend);
  }
  web_program_ended(result.ended ? 1 : 0, result.error.c_str());
  return result.error.empty() ? 0 : 1;
}

}  // namespace platform
