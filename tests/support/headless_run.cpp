/*
 * Runs a body on a fresh adapter and a scripted front end, and gathers what a test asks about
 * afterwards. The adapter moves out with the result, while the front end ends with the call, so
 * its counts and description are copied first.
 */
#include "tests/support/headless_run.h"

#include "platform/files/screen_dump.h"
#include "platform/headless/headless_frontend.h"
#include "platform/headless/key_script.h"

namespace test_support {

HeadlessRun run_headless(const platform::ProgramBody& body, std::string_view script) {
  HeadlessRun run;
  run.adapter = std::make_unique<platform::Adapter>();
  platform::HeadlessFrontend frontend(platform::parse_key_script(script));
  try {
    body(*run.adapter, frontend);
  } catch (const platform::ProgramEnded&) {
    // Running out of keys leaves this false, just as a plain return does.
    run.ended = true;
  } catch (const platform::KeysExhausted&) {
  }
  run.keys_left = frontend.keys_left();
  run.presents = frontend.presents();
  run.description = frontend.description();
  return run;
}

std::string row_text(const HeadlessRun& run, int row) {
  return platform::row_text(*run.adapter, row);
}

std::uint8_t attr_at(const HeadlessRun& run, int row, int col) {
  return platform::cell_attribute(run.adapter->cell(platform::cell_index(row, col)));
}

}  // namespace test_support
