/*
 * Opens a shared library at run time and looks up its functions, turning either failure into a
 * LibraryUnavailable. The error keeps the parts of its message, so told_in() can build the line
 * again in another language through the same library_line() that made the English one.
 */
#include "platform/on_demand_library.h"

#include <dlfcn.h>

#include <utility>

#include "platform/frontend_texts.h"

namespace platform {

namespace {

std::string library_line(const std::string& soname, const std::string& loader_words,
                         const std::string& function, Language language) {
  const FrontendTexts& texts = frontend_texts(language);
  // A non-empty function name selects the missing-function message; the loader's words are then
  // unused.
  if (!function.empty()) return filled(texts.library_no_function, {soname, function});
  return filled(texts.library_cannot_load, {soname, loader_reason(loader_words, language)});
}

}  // namespace

// The base is initialised before the members, so library_line() reads the parameters before they
// are moved from.
LibraryUnavailable::LibraryUnavailable(std::string soname, std::string loader_words,
                                       std::string function)
    : PersonError(Kind::kRun, library_line(soname, loader_words, function, Language::kEnglish)),
      soname_(std::move(soname)),
      loader_words_(std::move(loader_words)),
      function_(std::move(function)) {}

LibraryUnavailable LibraryUnavailable::not_loaded(std::string soname, std::string loader_words) {
  return LibraryUnavailable(std::move(soname), std::move(loader_words), "");
}

LibraryUnavailable LibraryUnavailable::without(std::string soname, std::string function) {
  return LibraryUnavailable(std::move(soname), "", std::move(function));
}

std::string LibraryUnavailable::told_in(Language language) const {
  return library_line(soname_, loader_words_, function_, language);
}

OnDemandLibrary::OnDemandLibrary(std::string soname) : soname_(std::move(soname)) {
  // Never closed: what the library made (a callback's context, a pointer it returned) must outlive
  // any one user of it.
  handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    // Read once into a variable, because dlerror() clears its message when called.
    const char* why = dlerror();
    throw LibraryUnavailable::not_loaded(soname_, why ? why : soname_);
  }
}

void* OnDemandLibrary::symbol(const char* name) const {
  // The handle is not null here: the constructor throws otherwise.
  void* address = dlsym(handle_, name);
  if (address == nullptr) throw LibraryUnavailable::without(soname_, name);
  return address;
}

}  // namespace platform
