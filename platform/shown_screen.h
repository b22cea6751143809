// What a front end's picture was last made from, so that an unchanged screen costs nothing: the
// adapter's generation (every change of a cell or pixel), its mode, its cursor and the blink phase
// the picture was drawn in.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/adapter.h"
#include "platform/blink.h"

namespace platform {

class ShownScreen {
 public:
  // Whether the picture of `adapter` in `phase` differs from the one shown last; when it does, it
  // counts as shown from now on.
  bool changed(const Adapter& adapter, BlinkPhase phase) {
    const State now{adapter.generation(), adapter.mode(),         adapter.cursor.row,
                    adapter.cursor.col,   adapter.cursor.visible, phase};
    if (shown_ && *shown_ == now) return false;
    shown_ = now;
    return true;
  }
  // The device lost its picture (resized, resumed, covered by a notice): show the next one whole.
  void forget() { shown_.reset(); }

 private:
  struct State {
    std::uint64_t generation;
    int mode;
    int cursor_row, cursor_col;
    bool cursor_visible;
    BlinkPhase phase;
    bool operator==(const State&) const = default;
  };
  std::optional<State> shown_;
};

}  // namespace platform
