// Opens the window front end's module, which is installed (and built) at a fixed place relative to
// the programs, and keeps it loaded for the rest of the process.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/frontend.h"
#include "platform/language.h"
#include "platform/person_error.h"
#include "platform/window/window_frontend.h"

namespace platform {

// The module is missing, cannot be loaded (a library it needs is missing, say) or belongs to
// another build; what() is one line for the user.
struct WindowUnavailable : PersonError {
  explicit WindowUnavailable(const std::string& message) : PersonError(Kind::kUsage, message) {}
};

class WindowModule {
 public:
  // Loads the module at `path`; throws WindowUnavailable, telling it in `language`.
  explicit WindowModule(const std::string& path, Language language = Language::kEnglish);
  // Opens the window; throws std::runtime_error when it cannot (no display, for example).
  std::unique_ptr<Frontend> open(const WindowOptions& options) const;

 private:
  void* open_ = nullptr;  // the module's entry point
};

// Where the module of this build sits for the running program: `relative_path` from the
// directory of the program's own executable.
std::string window_module_path(const std::string& relative_path,
                               Language language = Language::kEnglish);

}  // namespace platform
