// Every front end the launcher can start, once: its name for --frontend=, the options that only it
// takes, whether this build has it, its check of the machine and how it is made. Adding a front
// end is one entry here (frontend_registry.cpp) plus its library.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/frontend.h"
#include "platform/frontend_texts.h"
#include "platform/launcher/launcher.h"
#include "platform/program.h"

namespace platform {

// An option that means something to one front end only: given with another, it is refused.
struct OwnedOption {
  std::string_view name;  // "--keys"
  bool (*given)(const LaunchOptions& options);
};

// What a front end is made from.
struct FrontendStart {
  const LaunchOptions& options;
  const ProgramInfo& info;
  const LocalizedProgramBody& body;  // the program's run from its start (the window's icon)
  std::vector<KeyString> keys;       // of --keys, read (headless)
};

struct FrontendEntry {
  FrontendKind kind;
  std::string_view name;  // "headless", as --frontend= takes it
  std::span<const OwnedOption> options{};
  bool built = true;
  // Why a build without it refuses it.
  std::string_view FrontendTexts::*not_built = nullptr;
  // Whether it can run here at all, looked at before any other option; throws UsageError.
  void (*check)(const LaunchOptions& options) = nullptr;
  // Makes it. Throws WindowUnavailable for a window module that cannot be loaded (a usage
  // error), any other std::exception when it cannot start.
  std::unique_ptr<Frontend> (*make)(FrontendStart& start) = nullptr;
};

// In the order --frontend= lists them; the first is the one chosen by default.
std::span<const FrontendEntry> frontend_registry();

// The entry of that front end.
const FrontendEntry& find_frontend(FrontendKind kind);

}  // namespace platform
