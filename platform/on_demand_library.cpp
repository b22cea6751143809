#include "platform/on_demand_library.h"

#include <dlfcn.h>

#include <utility>

namespace platform {

OnDemandLibrary::OnDemandLibrary(std::string soname) : soname_(std::move(soname)) {
  // Never closed: what the library made (a callback's context, a pointer it returned) must outlive
  // any one user of it.
  handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    throw LibraryUnavailable("the library " + soname_ + " cannot be loaded" +
                             (why ? std::string(": ") + why : std::string()));
  }
}

void* OnDemandLibrary::symbol(const char* name) const {
  void* address = dlsym(handle_, name);
  if (address == nullptr)
    throw LibraryUnavailable("the library " + soname_ + " has no function " + name);
  return address;
}

}  // namespace platform
