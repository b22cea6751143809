// Runs a program body in this process on the headless front end with a key script, as the
// programs' --frontend=headless does, and keeps the final screen for the test to look at.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/adapter.h"
#include "platform/program.h"

namespace test_support {

struct HeadlessRun {
  std::unique_ptr<platform::Adapter> adapter;
  bool ended = false;                       // the program ended through its exit routine
  std::size_t keys_left = 0;                // scripted keys never asked for
  std::size_t presents = 0;                 // how often the screen was presented
  platform::ScreenDescription description;  // of the last screen presented
};

// Throws platform::KeyScriptError for a bad script; an error escaping the body propagates.
HeadlessRun run_headless(const platform::ProgramBody& body, std::string_view script);

// Row 1..25 of the final text page as UTF-8, and the attribute byte of a cell.
std::string row_text(const HeadlessRun& run, int row);
std::uint8_t attr_at(const HeadlessRun& run, int row, int col);

}  // namespace test_support
