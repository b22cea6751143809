// An error told to the person who runs the program: one line, in the run's language as it was
// made, or told in it on demand. The launcher catches every one in one place, prints it after the
// program's name and exits with the status its kind gives.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/language.h"

namespace platform {

class PersonError : public std::runtime_error {
 public:
  enum class Kind {
    kUsage,  // what the command line asks cannot be run (a bad option, script or data file): 2
    kRun,    // the run itself failed (a file that cannot be written, a missing library): 1
  };

  PersonError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  Kind kind() const { return kind_; }
  int exit_status() const { return kind_ == Kind::kUsage ? 2 : 1; }
  // The line in `language`: the message itself, unless the error knows enough to tell it anew.
  virtual std::string told_in(Language /*language*/) const { return what(); }

 private:
  Kind kind_;
};

}  // namespace platform
