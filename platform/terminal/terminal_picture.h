// How the terminal shows the 640 x 480 graphics screen, one way per protocol (graphics_protocol.h):
// a picture in sixel or in the kitty graphics protocol drawn over the cells, or braille
// characters among the cells themselves.
#pragma once

#include <memory>
#include <string>

#include "platform/adapter.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/graphics_protocol.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/terminal_session.h"

namespace platform {

class TerminalPicture {
 public:
  virtual ~TerminalPicture() = default;
  // The bytes that show the graphics screen in a terminal of `size`; `first`: the terminal does
  // not show this picture yet (it shows the text page, or what it shows is not known).
  virtual std::string encode(const Adapter& adapter, const TerminalSize& size, bool first) = 0;
  // The bytes that take the picture away before the text page is drawn again.
  virtual std::string erase() = 0;
};

// The way of `protocol`, writing its cells and notices through `writer`.
std::unique_ptr<TerminalPicture> make_terminal_picture(GraphicsProtocol protocol,
                                                       FrameWriter& writer,
                                                       const TerminalCaps& caps);

}  // namespace platform
