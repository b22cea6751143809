// The keys a front end has received and the program has not read yet, oldest first. Every front
// end keeps what arrives here and hands it on as the program reads, so a paste or keys typed
// ahead of a busy program are never lost to the PC's small keyboard buffer. Only a flood far
// beyond any paste is refused, so that input without end cannot take all memory.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "platform/key.h"

namespace platform {

class KeyQueue {
 public:
  static constexpr std::size_t kCapacity = 65536;

  // Keeps `key` behind the others; false (and the key is dropped) when the queue is full.
  bool push(KeyString key);
  // The oldest key, taken out of the queue; nullopt when there is none.
  std::optional<KeyString> pop();
  bool empty() const { return keys_.empty(); }
  bool contains(const KeyString& key) const;
  std::size_t size() const { return keys_.size(); }

 private:
  std::deque<KeyString> keys_;
};

}  // namespace platform
