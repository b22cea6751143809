// The choices of a front end that the command line makes, named here in the core so that the
// launcher's options hold them without including the front end: the terminal's picture protocol
// (--graphics=) and the window's aspect (--aspect=).
#pragma once

namespace platform {

// How the terminal shows the 640 x 480 graphics screen (terminal/graphics_protocol.h).
enum class GraphicsProtocol { kSixel, kKitty, kBraille };

// How the window shapes its pictures (window/window_layout.h).
enum class Aspect { kFourThree, kSquare };

}  // namespace platform
