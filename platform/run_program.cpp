// One run of a program body on a front end, shared by every launcher: the body runs until the
// program ends, its scripted keys run out or an error escapes it, and the front end is closed in
// every case.
#include "platform/program.h"

#include <exception>

#include "platform/frontend_texts.h"

namespace platform {

RunResult run_program(const ProgramBody& body, Adapter& adapter, Frontend& frontend,
                      Language language) {
  RunResult result;
  try {
    body(adapter, frontend);
  } catch (const ProgramEnded&) {
    result.ended = true;
  } catch (const KeysExhausted&) {
  } catch (const PersonError& error) {
    result.error = error.told_in(language);
  } catch (const std::exception& error) {
    result.error = error.what();
    if (result.error.empty()) result.error = frontend_texts(language).unexpected_failure;
  } catch (...) {
    result.error = frontend_texts(language).unexpected_failure;
  }
  try {
    frontend.close(adapter, result.ended);
  } catch (const PersonError& error) {
    if (result.error.empty()) result.error = error.told_in(language);
  } catch (const std::exception& error) {
    if (result.error.empty()) result.error = error.what();
  }
  return result;
}

}  // namespace platform
