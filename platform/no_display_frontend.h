// A front end that shows nothing and types nothing: the run on it ends (KeysExhausted) as soon as
// the program waits for a key. What draws a screen only for its picture runs on it: a batch run's
// graph, a program's icon.
#pragma once

#include <optional>

#include "platform/frontend.h"

namespace platform {

class NoDisplayFrontend : public Frontend {
 public:
  void present(const Adapter&) override {}
  std::optional<KeyString> next_key(Deadline deadline) override {
    if (deadline) return std::nullopt;  // a poll or a timed wait: nothing was typed
    throw KeysExhausted{};
  }
  void pace(const Adapter&, int) override {}
  void close(const Adapter&, bool) override {}
};

}  // namespace platform
