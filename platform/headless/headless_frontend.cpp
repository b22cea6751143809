#include "platform/headless/headless_frontend.h"

namespace platform {

std::optional<KeyString> HeadlessFrontend::next_key(Deadline deadline) {
  if (deadline) return std::nullopt;  // a poll or a timed wait: a script types only when waited for
  if (next_ == keys_.size()) throw KeysExhausted{};
  return keys_[next_++];
}

}  // namespace platform
