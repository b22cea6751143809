// The seam between the launcher and the window front end. The window is built as a module of its
// own (with SDL2 and the fifty-odd libraries that brings) and opened only for --frontend=window, so
// that the terminal and headless front ends start without loading any of them.
//
// Both sides are built from the same sources in the same build, so the entry point passes C++
// types; the launcher refuses a module whose build identity is not its own.
#pragma once

#include "platform/frontend.h"
#include "platform/window/window_frontend.h"

namespace platform {

// The module's exported symbols, looked up by these names.
inline constexpr const char* kWindowModuleIdentitySymbol = "circuit_window_module_identity";
inline constexpr const char* kWindowModuleOpenSymbol = "circuit_window_module_open";

// Returns the build identity the module was made with: the version and a hash of the platform's
// headers (write_module_identity.cmake), so that a program built before a header changed refuses
// a module built after.
using WindowModuleIdentity = const char* (*)();
// Opens the window and hands over its ownership; throws as make_window_frontend() does.
using WindowModuleOpen = Frontend* (*)(const WindowOptions& options);

}  // namespace platform
