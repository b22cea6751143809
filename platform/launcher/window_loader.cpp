/*
 * Locates the window front end's shared module, loads it and has it make front ends. The
 * constructor does all the checking, so open() can call the entry point of any constructed
 * WindowModule without testing it. A failed step throws WindowUnavailable, worded in the given
 * language.
 */
#include "platform/launcher/window_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/frontend_texts.h"
#include "platform/window/window_module.h"
#include "window_module_identity.h"

namespace platform {

std::string window_module_path(const std::string& relative_path, Language language) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    throw WindowUnavailable(filled(frontend_texts(language).window_path_unknown,
                                   {error_reason(error.value(), language)}));
  // Joined as text, without looking at the disk: /opt/app/bin/prog with ../lib/w.so gives
  // /opt/app/lib/w.so.
  return (program.parent_path() / relative_path).lexically_normal().string();
}

WindowModule::WindowModule(const std::string& path, Language language) {
  const FrontendTexts& texts = frontend_texts(language);
  std::error_code error;
  // With the error code, exists() returns false instead of throwing, so a path that cannot be
  // examined is also reported as not installed.
  if (!std::filesystem::exists(path, error))
    throw WindowUnavailable(filled(texts.window_not_installed, {path}));
  // The handle is never closed: the front end's code must outlive every object it made.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = dlerror();
    throw WindowUnavailable(
        filled(texts.window_cannot_load, {why ? loader_reason(why, language) : path}));
  }
  auto identity =
      reinterpret_cast<WindowModuleIdentity>(dlsym(module, kWindowModuleIdentitySymbol));
  open_ = dlsym(module, kWindowModuleOpenSymbol);
  if (identity == nullptr || open_ == nullptr)
    throw WindowUnavailable(filled(texts.window_not_a_module, {path}));
  // Compared before open() can pass C++ objects across the boundary, since both sides must agree
  // on their layout.
  if (std::string(identity()) != WINDOW_MODULE_IDENTITY)
    throw WindowUnavailable(
        filled(texts.window_other_version, {path, identity(), WINDOW_MODULE_IDENTITY}));
}

std::unique_ptr<Frontend> WindowModule::open(const WindowOptions& options) const {
  return std::unique_ptr<Frontend>(reinterpret_cast<WindowModuleOpen>(open_)(options));
}

}  // namespace platform
