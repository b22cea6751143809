// A shared library that the programs open when they first call into it rather than at their start.
// Every library a program links is loaded, relocated and searched by each symbol lookup of the
// start-up, even when the run never uses it; the libraries of rare paths (PNG pictures, sixel and
// kitty graphics) are opened this way instead.
#pragma once

#include <string>

#include "platform/person_error.h"

namespace platform {

// The library is missing or lacks a function; what() is one line for the user, in English with
// the loader's own words, told anew in the run's language (loader_reason).
class LibraryUnavailable : public PersonError {
 public:
  // `soname` cannot be loaded, for the reason the loader gives in `loader_words`.
  static LibraryUnavailable not_loaded(std::string soname, std::string loader_words);
  // `soname` has no function `function`.
  static LibraryUnavailable without(std::string soname, std::string function);

  std::string told_in(Language language) const override;

 private:
  LibraryUnavailable(std::string soname, std::string loader_words, std::string function);

  std::string soname_;
  std::string loader_words_;
  std::string function_;  // empty when the library itself cannot be loaded
};

class OnDemandLibrary {
 public:
  // Opens the library by its soname (libz.so.1); it stays loaded for the rest of the process.
  // Throws LibraryUnavailable.
  explicit OnDemandLibrary(std::string soname);

  // The function `name`, typed as its declaration in the library's header (decltype(compress)).
  // Throws LibraryUnavailable.
  template <typename Function>
  Function* function(const char* name) const {
    return reinterpret_cast<Function*>(symbol(name));
  }

 private:
  void* symbol(const char* name) const;

  std::string soname_;
  void* handle_ = nullptr;
};

}  // namespace platform

// The function `name` of an OnDemandLibrary, typed as the library's header declares it, so that the
// two cannot differ: ON_DEMAND_FUNCTION(library, compress). Only the declaration is used: the
// program holds no reference to the function that would make the linker load the library.
#define ON_DEMAND_FUNCTION(library, name) (library).function<decltype(name)>(#name)
