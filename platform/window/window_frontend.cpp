// The window shows the picture that render_picture makes of the adapter (the same picture as the
// headless PNG, with 9-pixel text cells): it is made again only when something in it changed (the
// adapter's generation, the mode, the cursor, a blink phase that matters), scaled into the 4:3
// area of the window where it changed, and those parts uploaded into a texture drawn one to one
// (with the software renderer, only those parts drawn again into the window).
// Events are taken from SDL only while the program asks for a key, draws a step of an animation or
// presents the screen; waiting blocks in SDL_WaitEvent(Timeout), waking only for the blink of the
// cursor or of blinking characters.
#include "platform/window/window_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/blink.h"
#include "platform/end_text.h"
#include "platform/files/local_files_frontend.h"
#include "platform/frontend_texts.h"
#include "platform/key_queue.h"
#include "platform/pacer.h"
#include "platform/picture.h"
#include "platform/shown_screen.h"
#include "platform/whole_file.h"
#include "platform/window/notice_strip.h"
#include "platform/window/scaled_picture.h"
#include "platform/window/screenshot.h"
#include "platform/window/sdl_sound.h"
#include "platform/window/sdl_video.h"
#include "platform/window/window_keys.h"
#include "platform/window/window_layout.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kMinimumWidth = 320, kMinimumHeight = 240;
constexpr auto kFrameWait = 250ms;  // for the window manager to frame the window just shown
constexpr auto kNoticeTime = 2s;    // a screenshot's notice in the title bar

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// `text` holds "{1}" for SDL's reason.
std::runtime_error sdl_failure(std::string_view text) {
  return std::runtime_error(filled(text, {SDL_GetError()}));
}

class WindowFrontend final : public LocalFilesFrontend {
 public:
  explicit WindowFrontend(const WindowOptions& options)
      : options_(options),
        video_(frontend_texts(options.language)),
        texts_(frontend_texts(options.language)) {
    window_.reset(
        SDL_CreateWindow(title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         Adapter::kGraphicsWidth, Adapter::kGraphicsHeight,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw sdl_failure(texts_.window_cannot_open);
    set_icon();
    SDL_SetWindowMinimumSize(window_.get(), kMinimumWidth, kMinimumHeight);
    fit_to_screen();
    // The picture is scaled here, only where it changed, so the renderer has nothing to do but
    // copy it one to one: the software renderer does that cheaply everywhere, where an OpenGL
    // renderer that is itself in software (as in virtual machines and remote desktops) would cost
    // many times more for every blink of the cursor. SDL_RENDER_DRIVER in the environment still
    // chooses another; where the software one cannot work, any renderer will do. No vsync: a
    // frame is presented when the picture changes, never in a loop.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) {
      SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
      SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    }
    if (!renderer_) throw sdl_failure(texts_.window_cannot_draw);
    SDL_RendererInfo info{};
    keeps_frame_ =
        SDL_GetRendererInfo(renderer_.get(), &info) == 0 && std::strcmp(info.name, "software") == 0;
    SDL_StartTextInput();
  }

  void present(const Adapter& adapter) override {
    adapter_ = &adapter;
    pump();
    show(adapter);
  }

  std::optional<KeyString> next_key(Deadline deadline) override {
    for (;;) {
      pump();
      if (closed_) {
        closed_by_user_ = true;
        throw ProgramEnded{};
      }
      if (std::optional<KeyString> key = keys_.pop()) return key;
      if (!deadline) pacer_.restart();  // the program waits: its animation is over
      const bool due = deadline && Clock::now() >= *deadline;
      // A blink, or a window that needs drawing again; the latter (uncovered, resized, a notice
      // come or gone) even when the program only looks for keys between the steps of its work.
      if (adapter_ && (!due || redraw_)) show(*adapter_);
      if (due) return std::nullopt;
      Deadline wake = deadline;
      const Deadline blink = adapter_ ? blink_.next_change(*adapter_, Clock::now()) : std::nullopt;
      for (Deadline also : {blink, notice_until_})
        if (also) wake = wake ? std::min(*wake, *also) : *also;
      wait(wake);
    }
  }

  void pace(const Adapter& adapter, int cells) override {
    if (!options_.animate) return;
    adapter_ = &adapter;
    // The monitor showed 70 frames a second: steps in between were never seen.
    pacer_.pace_step(
        cells,
        [&] {
          pump();
          return !keys_.empty() || closed_;
        },
        [&](Clock::time_point start) {
          return start - last_frame_ >= kVgaFrameTime && show(adapter);
        },
        [&](Clock::time_point until) {
          wait(until);
          return !keys_.empty() || closed_;
        });
  }

  PlayedSound play_sound(const SoundClip& clip) override { return sound_.play(clip); }
  void stop_sound() override { sound_.stop(); }
  bool sound_playing() const override { return sound_.playing(); }

  void close(const Adapter& adapter, bool ended) override {
    sound_.stop();
    if (window_) SDL_StopTextInput();
    notice_texture_.reset();
    texture_.reset();
    renderer_.reset();
    window_.reset();
    if (!ended || closed_by_user_) return;
    // What the program left on its text page (the credit line) goes to the terminal it was
    // started from, as the PC left it on the screen.
    const std::string lines = end_text(adapter);
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    std::fflush(stdout);
  }

 private:
  void pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    end_notice_when_due();
  }

  // Waits for one event until `until` (for ever without it) and handles it.
  void wait(Deadline until) {
    SDL_Event event;
    int got;
    if (!until) {
      got = SDL_WaitEvent(&event);
    } else {
      const auto left = *until - Clock::now();
      const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
      got = SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp<long long>(ms, 0, INT_MAX)));
    }
    if (got) handle(event);
    end_notice_when_due();
  }

  // Sizes and places the window as large as the usable part of its screen (without panels)
  // allows with the window manager's frame on the screen too. The frame's size is known only
  // once the window is shown: a first guess without it, then the fit with it.
  void fit_to_screen() {
    SDL_Window* window = window_.get();
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0 ||
        usable.w <= 0 || usable.h <= 0)
      usable = {0, 0, 2 * Adapter::kGraphicsWidth, 2 * Adapter::kGraphicsHeight};
    SDL_Rect frame{};  // left, top, right, bottom as x, y, w, h
    place_within(usable, frame);
    SDL_ShowWindow(window);
    const auto give_up = Clock::now() + kFrameWait;
    int top = 0, left = 0, bottom = 0, right = 0;
    for (;;) {
      SDL_PumpEvents();  // the frame's extents arrive as an event; the rest stay queued
      if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) break;
      if (top || left || bottom || right || Clock::now() >= give_up) break;
      SDL_Delay(5);
    }
    if (top || left || bottom || right) place_within(usable, {left, top, right, bottom});
  }

  void place_within(const SDL_Rect& usable, const SDL_Rect& frame) {
    const PixelSize room{usable.w - frame.x - frame.w, usable.h - frame.y - frame.h};
    const PixelSize size = window_size(room, options_.aspect);
    SDL_SetWindowSize(window_.get(), size.w, size.h);
    SDL_SetWindowPosition(window_.get(), usable.x + frame.x + (room.w - size.w) / 2,
                          usable.y + frame.y + (room.h - size.h) / 2);
  }

  void set_icon() {
    const Image& icon = options_.icon;
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.rgb.size() !=
            static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height))
      return;
    // SDL copies the pixels; the surface only lends them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.rgb.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGB888);
    if (!surface) return;  // a window without an icon still works
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
  }

  const std::string& title() const {
    return options_.title.empty() ? options_.program : options_.title;
  }

  // Shows `text` for a while in the title bar, and in full screen, where there is none, over the
  // bottom of the picture; the emulated screen stays as the program drew it.
  void notify(const std::string& text) {
    SDL_SetWindowTitle(window_.get(), text.c_str());
    notice_ = text;
    notice_texture_.reset();
    notice_until_ = Clock::now() + kNoticeTime;
    redraw_ = true;
  }

  void end_notice_when_due() {
    if (!notice_until_ || Clock::now() < *notice_until_) return;
    notice_until_.reset();
    notice_.clear();
    notice_texture_.reset();
    redraw_ = true;
    if (window_) SDL_SetWindowTitle(window_.get(), title().c_str());
  }

  // The notice in full screen: centred at the bottom, in whole multiples of the picture's pixels.
  void draw_notice(int width, int height, const PixelRect& area) {
    if (notice_.empty() || !(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN)) return;
    const int scale = std::max(1, area.h / Adapter::kGraphicsHeight);
    if (!notice_texture_ || notice_scale_ != scale) {
      const Image strip = notice_strip(notice_, width / (8 * scale));
      notice_texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                              SDL_TEXTUREACCESS_STATIC, strip.width, strip.height));
      if (!notice_texture_) return;  // the title bar still says it
      SDL_UpdateTexture(notice_texture_.get(), nullptr, strip.rgb.data(), strip.width * 4);
      notice_scale_ = scale;
      notice_width_ = strip.width;
      notice_height_ = strip.height;
    }
    const SDL_Rect destination{(width - notice_width_ * scale) / 2, height - notice_height_ * scale,
                               notice_width_ * scale, notice_height_ * scale};
    SDL_RenderCopy(renderer_.get(), notice_texture_.get(), nullptr, &destination);
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            break;
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_RESTORED:
            redraw_ = true;  // draw the picture again, in the window as it is now
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_DEVICE_RESET:  // the textures are gone
        texture_.reset();
        notice_texture_.reset();
        redraw_ = true;
        break;
      case SDL_KEYDOWN: {
        // A character typed by this press arrives as text input right after it; it is dropped
        // when the press already meant a key (Alt+letter) or a command of the window.
        text_suppressed_ = true;
        switch (window_command(event.key.keysym)) {
          case WindowCommand::kScreenshot:
            if (!event.key.repeat) take_screenshot();
            return;
          case WindowCommand::kToggleFullScreen:
            if (!event.key.repeat) toggle_full_screen();
            return;
          case WindowCommand::kNone:
            break;
        }
        std::optional<KeyString> key = key_from_keydown(event.key.keysym);
        text_suppressed_ = key.has_value();
        if (key) push(std::move(*key));
        break;
      }
      case SDL_KEYUP:
        text_suppressed_ = false;
        break;
      case SDL_TEXTINPUT:
        if (!text_suppressed_) {
          const std::size_t length = strnlen(event.text.text, sizeof event.text.text);
          for (KeyString& key : keys_from_text(std::string_view(event.text.text, length)))
            push(std::move(key));
        }
        break;
      default:
        break;
    }
  }

  void push(KeyString key) { keys_.push(std::move(key)); }

  // Shows the picture unless the window shows it already; true when it drew.
  bool show(const Adapter& adapter) {
    const BlinkPhase phase = blink_.phase(adapter, Clock::now());
    if (shown_.changed(adapter, phase)) {
      image_ = render_picture(adapter, {.cell_width = kVgaCellWidth,
                                        .blink_visible = phase.characters_visible,
                                        .show_cursor = phase.cursor_visible});
      picture_changed_ = true;
    }
    if (!redraw_ && !picture_changed_) return false;
    draw();
    return true;
  }

  // Scales what changed into the texture of the picture area and presents the window.
  void draw() {
    SDL_Renderer* renderer = renderer_.get();
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0)
      SDL_GetWindowSize(window_.get(), &width, &height);
    const PixelRect area =
        picture_area(width, height, image_.width, image_.height, options_.aspect);
    // The software renderer draws into the window's own surface, which keeps the last frame: when
    // only the picture changed, only its changed parts need drawing again. Other renderers, and
    // a window resized, uncovered or with a notice come or gone, are drawn whole.
    bool parts_only = keeps_frame_ && !redraw_ && width == drawn_width_ && height == drawn_height_;
    if (area.w > 0 && area.h > 0 && !image_.rgb.empty()) {
      const PixelRect changed = scaled_.update(image_, area.w, area.h);
      const int pitch = area.w * 4;  // RGB888 is 0x00RRGGBB in a 32-bit word, as the picture
      if (!texture_ || texture_width_ != area.w || texture_height_ != area.h) {
        texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, area.w, area.h));
        if (!texture_) throw sdl_failure(texts_.window_cannot_draw);
        texture_width_ = area.w;
        texture_height_ = area.h;
        SDL_UpdateTexture(texture_.get(), nullptr, scaled_.pixels().data(), pitch);
        parts_only = false;
      } else if (changed.w > 0 && changed.h > 0) {
        for (const PixelRect& part : scaled_.changed()) {
          const SDL_Rect rect{part.x, part.y, part.w, part.h};
          SDL_UpdateTexture(
              texture_.get(), &rect,
              scaled_.pixels().data() +
                  static_cast<std::size_t>(part.y) * static_cast<std::size_t>(area.w) +
                  static_cast<std::size_t>(part.x),
              pitch);
        }
      }
    } else {
      parts_only = false;
    }
    if (parts_only && area.x == drawn_area_.x && area.y == drawn_area_.y) {
      for (const PixelRect& part : scaled_.changed()) {
        const SDL_Rect from{part.x, part.y, part.w, part.h};
        const SDL_Rect to{area.x + part.x, area.y + part.y, part.w, part.h};
        SDL_RenderCopy(renderer, texture_.get(), &from, &to);
      }
    } else {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      if (texture_) {
        // Black around the picture only: the picture covers the rest, and at 4K clearing the
        // whole window first costs as much again as drawing it.
        const SDL_Rect bars[] = {
            {0, 0, width, area.y},
            {0, area.y + texture_height_, width, height - area.y - texture_height_},
            {0, area.y, area.x, texture_height_},
            {area.x + texture_width_, area.y, width - area.x - texture_width_, texture_height_}};
        for (const SDL_Rect& bar : bars)
          if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
        const SDL_Rect destination{area.x, area.y, texture_width_, texture_height_};
        SDL_RenderCopy(renderer, texture_.get(), nullptr, &destination);
      } else {
        SDL_RenderClear(renderer);
      }
    }
    draw_notice(width, height, area);
    SDL_RenderPresent(renderer);
    redraw_ = picture_changed_ = false;
    drawn_width_ = width;
    drawn_height_ = height;
    drawn_area_ = area;
    last_frame_ = Clock::now();
  }

  // Says where the picture went, or why not, in the title bar and on standard error alike; the
  // path is a whole one, since a window started from a menu has no current directory to see.
  void take_screenshot() {
    if (image_.rgb.empty()) return;  // nothing shown yet
    std::error_code error_code;
    fs::path directory = fs::absolute(options_.screenshot_directory, error_code);
    directory = error_code ? fs::path(options_.screenshot_directory) : directory.lexically_normal();
    std::string notice;
    try {
      notice = std::string(texts_.screenshot_saved) +
               save_screenshot(directory.string(), options_.program, image_, std::time(nullptr));
    } catch (const FileWriteError& error) {
      notice = std::string(texts_.screenshot_failed) + file_not_written(error, options_.language);
    } catch (const PersonError& error) {  // its picture could not be made
      notice = std::string(texts_.screenshot_failed) + error.told_in(options_.language);
    } catch (const std::exception& error) {
      notice = std::string(texts_.screenshot_failed) + error.what();
    }
    std::fprintf(stderr, "%s: %s\n", options_.program.c_str(), notice.c_str());
    notify(notice);
  }

  void toggle_full_screen() {
    const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);  // nothing here uses the mouse
    redraw_ = true;
  }

  WindowOptions options_;
  SdlVideo video_;  // first in, last out
  SdlSound sound_;  // opened on the first clip
  const FrontendTexts& texts_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  ScaledPicture scaled_;  // the picture as shown, scaled to the area
  SdlPtr<SDL_Texture> texture_;
  int texture_width_ = 0, texture_height_ = 0;

  const Adapter* adapter_ = nullptr;  // the adapter last presented, for the blink while waiting
  KeyQueue keys_;
  bool text_suppressed_ = false;
  bool closed_ = false;          // the window was closed
  bool closed_by_user_ = false;  // ... and the program ended for it
  Pacer pacer_;
  Deadline notice_until_;               // when the title bar shows the title again
  std::string notice_;                  // shown until then
  SdlPtr<SDL_Texture> notice_texture_;  // the notice over the picture in full screen
  int notice_scale_ = 0, notice_width_ = 0, notice_height_ = 0;

  const ScreenBlink blink_;  // the VGA's frame counter starts with the window
  Image image_;              // the picture as shown
  ShownScreen shown_;
  bool redraw_ = false;                     // the whole window is to be drawn again
  bool picture_changed_ = false;            // ... or the picture in it
  bool keeps_frame_ = false;                // the renderer draws into the window's surface
  int drawn_width_ = 0, drawn_height_ = 0;  // the window as last drawn
  PixelRect drawn_area_;
  Clock::time_point last_frame_{};
};

}  // namespace

std::unique_ptr<Frontend> make_window_frontend(const WindowOptions& options) {
  return std::make_unique<WindowFrontend>(options);
}

}  // namespace platform
