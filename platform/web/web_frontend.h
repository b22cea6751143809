// The web front end: the emulated PC in a page, on a canvas, built to WebAssembly.
//
// The picture is exactly the window front end's: render_picture with 9-pixel text cells (720 x
// 400) or the 640 x 480 graphics screen, handed to the page as RGBA and put on the canvas as it
// is; the page scales it by whole numbers, without smoothing. Keys come from the page's keydown
// events (browser_keys.h). The program waits for a key by suspending itself (Asyncify) until the
// page has a key for it, so nothing runs while it waits except the blink: characters with the
// blink bit and the cursor blink as on the VGA and in the window (platform/blink.h). The page may
// ask for a steady picture instead (no blinking). Each settled screen is also handed to the page
// as text, with what the program says it means (platform/screen_text.h, screen_description.h),
// for the page's screen reader text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/blink.h"
#include "platform/frontend.h"
#include "platform/key_queue.h"
#include "platform/pacer.h"
#include "platform/shown_screen.h"
#include "platform/web/browser_keys.h"

namespace platform {

class WebFrontend : public Frontend {
 public:
  WebFrontend();
  ~WebFrontend() override;
  WebFrontend(const WebFrontend&) = delete;
  WebFrontend& operator=(const WebFrontend&) = delete;

  void present(const Adapter& adapter) override;
  std::optional<KeyString> next_key(Deadline deadline) override;
  void pace(const Adapter& adapter, int cells) override;
  void close(const Adapter& adapter, bool ended) override;
  void describe(const ScreenDescription& description) override { description_ = description; }
  // Files leave the page as downloads.
  SavedFile save_file(std::string_view stem, std::string_view extension,
                      std::string_view bytes) override;
  SavedFile save_screen_picture(std::string_view stem, const Adapter& adapter) override;
  // Sounds play in the page, through the Web Audio API.
  PlayedSound play_sound(const SoundClip& clip) override;
  void stop_sound() override;
  bool sound_playing() const override;

  // A keydown event from the page, its texts in the buffers below; true when the key is taken
  // from the browser.
  bool key_down(int modifiers);

 private:
  // Puts the picture on the canvas unless the canvas shows it already.
  void show(const Adapter& adapter, BlinkPhase phase);
  // Hands the page the settled screen's text and description unless it has them already.
  void tell(const Adapter& adapter);
  void take_expired_escape(Clock::time_point now);
  static std::string download_name(std::string_view stem, std::string_view extension);

  ScreenBlink blink_;
  const Adapter* adapter_ = nullptr;  // the adapter last presented, for the blink
  ShownScreen shown_;
  std::vector<std::uint32_t> rgba_;
  KeyQueue keys_;
  EscapeDigitPairs pairs_;
  Pacer pacer_;
  Clock::time_point last_frame_{};  // when an animation's step was last shown
  std::array<char, 64> key_text_{};
  std::array<char, 64> code_text_{};
  ScreenDescription description_;  // of the screen being presented
  ScreenDescription told_;         // what the page was told last, with its text
  std::string told_text_;
};

}  // namespace platform
