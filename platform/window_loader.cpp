/*
 * Finds the shared library that holds the window front end, loads it while the program runs, and
 * creates the front end through it. The library's place is worked out from the program's own file.
 * The WindowModule constructor then loads it, looks up its two entry points and compares build
 * identities, and only after that can open() call into it. That order matters because open()
 * passes C++ types across the boundary, which both sides must have compiled alike. A step that
 * fails throws WindowUnavailable with a message that names the cause.
 */
#include "platform/window_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/window/window_module.h"

#ifndef PROGRAM_VERSION
// Used when the build does not define the version. The module's identity must then read exactly
// "unknown" to be accepted. The value has to be a string literal, because the mismatch message
// below joins it to the literal before it.
#define PROGRAM_VERSION "unknown"
#endif

namespace platform {

// Resolves relative_path against the directory of the running executable, so the result depends
// neither on the current directory nor on how the program was started. With the program at
// /opt/demo/bin/prog, "../lib/w.so" becomes /opt/demo/lib/w.so. An absolute relative_path replaces
// the directory altogether, as the path operator / does. Whether the file exists is left to the
// WindowModule constructor.
std::string window_module_path(const std::string& relative_path) {
  std::error_code error;
  // On Linux this link leads to the file of the running process. The overload with an error code
  // does not throw the library's own filesystem error, so the failure can be reported below as
  // WindowUnavailable.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    throw WindowUnavailable(
        "the window front end cannot be found: the program's own path is "
        "unknown (" +
        error.message() + ")");
  // parent_path() drops the program's file name. lexically_normal() then removes "." and ".." by
  // text alone, without looking at the disk, which also keeps the path short in the messages that
  // quote it.
  return (program.parent_path() / relative_path).lexically_normal().string();
}

// Loads and checks the module, going from the cheapest test to the one that runs its code: the
// file exists, it loads, both symbols are there, the identity matches. RTLD_NOW resolves the
// module's functions at once, so a missing library or symbol is reported here and not in the
// middle of a session. RTLD_LOCAL keeps the module's symbols from serving libraries loaded later.
// When the constructor returns, open_ is not null and belongs to a module of this very build.
WindowModule::WindowModule(const std::string& path) {
  std::error_code error;
  // A separate test, so that a module that was not installed gets a plainer message than the
  // loader's. exists() also returns false when the lookup itself fails, and that case is reported
  // as missing too.
  if (!std::filesystem::exists(path, error))
    throw WindowUnavailable("the window front end is not installed (" + path + " is missing)");
  // The handle is never closed: the front end's code must outlive every object it made.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    // dlerror() clears its message as it returns it, so it is called once and the result kept. It
    // may return null, and a std::string must not be made from null; the path is shown instead.
    const char* why = dlerror();
    throw WindowUnavailable("the window front end cannot be loaded: " +
                            std::string(why ? why : path));
  }
  // dlsym() gives an untyped address, so the compiler cannot check this cast. The static_asserts
  // in window_module.cpp hold the exported functions to these types, and their extern "C" linkage
  // keeps the names as the lookup spells them.
  auto identity =
      reinterpret_cast<WindowModuleIdentity>(dlsym(module, kWindowModuleIdentitySymbol));
  // Stored as the bare address; open() casts it back to WindowModuleOpen before the call.
  open_ = dlsym(module, kWindowModuleOpenSymbol);
  // Both addresses are tested before identity() is called below, since a library that is no window
  // module would give a null function pointer.
  if (identity == nullptr || open_ == nullptr)
    throw WindowUnavailable("the window front end cannot be loaded: " + path +
                            " is not a window module");
  // Making a std::string compares the characters; two char pointers would compare addresses, which
  // differ between the program and the module. The whole text must match, so a module with the
  // same version number but another header hash is refused as well.
  if (std::string(identity()) != PROGRAM_VERSION)
    throw WindowUnavailable("the window front end at " + path + " is of version " + identity() +
                            ", the program of version " PROGRAM_VERSION);
}

// The module's entry point releases its unique_ptr and returns the raw pointer, so the caller must
// take ownership. It is wrapped again here at once, and the front end is deleted when the returned
// pointer goes. An exception thrown while the window is being opened passes through to the caller.
std::unique_ptr<Frontend> WindowModule::open(const WindowOptions& options) const {
  return std::unique_ptr<Frontend>(reinterpret_cast<WindowModuleOpen>(open_)(options));
}

}  // namespace platform
