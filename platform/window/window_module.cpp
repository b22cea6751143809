// The window module's entry points (see window_module.h).
#include "platform/window/window_module.h"

#include <type_traits>

#include "window_module_identity.h"

#define WINDOW_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

WINDOW_MODULE_EXPORT const char* circuit_window_module_identity() {
  return WINDOW_MODULE_IDENTITY;
}

WINDOW_MODULE_EXPORT platform::Frontend* circuit_window_module_open(
    const platform::WindowOptions& options) {
  return platform::make_window_frontend(options).release();
}

// The loader calls through these types; a change of either breaks the build here, not at run time.
static_assert(
    std::is_same_v<decltype(&circuit_window_module_identity), platform::WindowModuleIdentity>);
static_assert(std::is_same_v<decltype(&circuit_window_module_open), platform::WindowModuleOpen>);
