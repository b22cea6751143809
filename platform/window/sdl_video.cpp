/*
 * Starts SDL's video subsystem on a driver picked before SDL can choose for itself. The
 * constructor sets the hints first, because SDL reads them while it initialises; unless the user
 * named a driver, it filters SDL's own list and offers the rest as the driver hint. A failed start
 * becomes an exception whose reason is picked from the environment.
 */
#include "platform/window/sdl_video.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {

bool same_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative values, which a plain char may hold.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool environment_has(const char* name) {
  // A variable set to an empty string counts as absent.
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

std::string shown_video_drivers(const std::vector<std::string>& drivers, bool wayland_reachable) {
  // Drivers that draw into memory only, or into nothing.
  constexpr std::string_view kUnseen[] = {"offscreen", "dummy", "evdev"};
  std::string list;
  // The order of preference is kept: x11, wayland and offscreen give "x11,wayland", or just "x11"
  // when no compositor can be reached.
  for (const std::string& driver : drivers) {
    if (std::any_of(std::begin(kUnseen), std::end(kUnseen),
                    [&](std::string_view unseen) { return same_name(driver, unseen); }))
      continue;
    if (same_name(driver, "wayland") && !wayland_reachable) continue;
    if (!list.empty()) list += ',';
    list += driver;
  }
  return list;
}

std::string no_display_message(const FrontendTexts& texts, std::string_view reason) {
  return std::string(texts.window_nowhere) + std::string(reason) +
         std::string(texts.window_use_terminal);
}

SdlVideo::SdlVideo(const FrontendTexts& texts) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // A program that waits for a key is no film: the screen saver may come on as usual.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  const bool user_named_driver = environment_has("SDL_VIDEODRIVER");
  if (!user_named_driver) {
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
      if (const char* name = SDL_GetVideoDriver(i)) drivers.emplace_back(name);
    const char* wayland_display = std::getenv("WAYLAND_DISPLAY");
    // A relative WAYLAND_DISPLAY is looked up inside XDG_RUNTIME_DIR, so only an absolute path
    // does without that directory.
    const bool wayland_reachable =
        environment_has("XDG_RUNTIME_DIR") || (wayland_display && wayland_display[0] == '/');
    const std::string shown = shown_video_drivers(drivers, wayland_reachable);
    if (shown.empty()) throw std::runtime_error(no_display_message(texts, texts.no_video_driver));
    SDL_SetHint(SDL_HINT_VIDEODRIVER, shown.c_str());
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  std::string reason;
  if (user_named_driver)
    reason = std::string("SDL_VIDEODRIVER=") + std::getenv("SDL_VIDEODRIVER") + " (" +
             SDL_GetError() + ")";
  else if (!environment_has("DISPLAY") && !environment_has("WAYLAND_DISPLAY"))
    reason = texts.no_display;
  else if (environment_has("DISPLAY"))
    reason = std::string(texts.display) + std::getenv("DISPLAY") + std::string(texts.silent);
  else
    reason =
        std::string(texts.display) + std::getenv("WAYLAND_DISPLAY") + std::string(texts.silent);
  // The destructor does not run when the constructor throws, so SDL is shut down here; `reason`
  // already holds its own copy of SDL's error text.
  SDL_Quit();
  throw std::runtime_error(no_display_message(texts, reason));
}

SdlVideo::~SdlVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

}  // namespace platform
