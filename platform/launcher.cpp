#include "platform/launcher.h"

#include <cstdio>

namespace platform {

// Placeholder until the command line lands.
int launch(int, char**, const ProgramInfo& info, const ProgramBody&) {
  std::printf("%.*s\n", static_cast<int>(info.name.size()), info.name.data());
  return 0;
}

}  // namespace platform
