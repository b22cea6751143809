/*
 * Holds waiting keys in arrival order: push adds at the back, pop takes from the front, and a full
 * queue refuses the new key rather than dropping an old one.
 */
#include "platform/key_queue.h"

#include <algorithm>

#include <utility>

namespace platform {

bool KeyQueue::push(KeyString key) {
  if (keys_.size() >= kCapacity) return false;
  keys_.push_back(std::move(key));
  return true;
}

std::optional<KeyString> KeyQueue::pop() {
  if (keys_.empty()) return std::nullopt;
  KeyString key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

bool KeyQueue::contains(const KeyString& key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

}  // namespace platform
