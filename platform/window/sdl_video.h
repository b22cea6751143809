// SDL's video subsystem for the window, started only on a video driver that shows a window to a
// person: SDL would otherwise fall back to its offscreen driver where there is no display, and
// the program would run for ever with no window to be seen. A driver the user names in
// SDL_VIDEODRIVER (offscreen included, as the tests do) is used as it stands.
#pragma once

#include "platform/frontend_texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Of SDL's video drivers (in SDL's order of preference), those that show a window on a screen, as
// a list for SDL_VIDEODRIVER. The Wayland driver is left out where it cannot find a compositor
// (no XDG_RUNTIME_DIR and no absolute WAYLAND_DISPLAY): it would only print a line of its own.
std::string shown_video_drivers(const std::vector<std::string>& drivers, bool wayland_reachable);

// The one line the program says when no window can be opened, naming the way that still works.
std::string no_display_message(std::string_view reason);

// Held for the life of the window front end. Throws std::runtime_error with no_display_message
// when no driver can be started.
class SdlVideo {
 public:
  explicit SdlVideo(const FrontendTexts& texts);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace platform
