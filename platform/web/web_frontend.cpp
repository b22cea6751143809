#include "platform/web/web_frontend.h"

#include <emscripten.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "platform/screen_text.h"

namespace platform {

namespace {

double milliseconds_until(Clock::time_point when) {
  const auto left = when - Clock::now();
  return left <= Clock::duration::zero() ? 0.0
                                         : std::chrono::duration<double, std::milli>(left).count();
}

// The picture as the canvas takes it: red, green, blue and an opaque alpha byte per pixel, in that
// order in memory (WebAssembly is little-endian), one word per pixel.
void to_rgba(const Image& image, std::vector<std::uint32_t>& rgba) {
  rgba.resize(image.rgb.size());
  for (std::size_t i = 0; i < image.rgb.size(); ++i) {
    const std::uint32_t rgb = image.rgb[i];
    rgba[i] = 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
  }
}

// The words' bytes, as the page reads them.
const std::uint8_t* bytes_of(const std::vector<std::uint32_t>& rgba) {
  return reinterpret_cast<const std::uint8_t*>(rgba.data());
}

}  // namespace

}  // namespace platform

extern "C" {

// Called by the page for every keydown while the program runs.
EMSCRIPTEN_KEEPALIVE int web_key_down(platform::WebFrontend* frontend, int modifiers) {
  return frontend->key_down(modifiers) ? 1 : 0;
}

}  // extern "C"

// The page side. Module.page is the page's object (web_page.js): show(rgba, width, height),
// describe(text, description) (the settled screen in words), waiting(idle), steady (no blinking),
// keyDown (set here while the program runs; the key's texts are written into the frontend's
// buffers, at most their size, so nothing is written past them) and programEnded(...) (called by
// the launcher).
// clang-format off
EM_JS(void, web_attach, (void* frontend, char* key_text, int key_size, char* code_text, int code_size), {
  const page = Module["page"];
  const encoder = new TextEncoder();
  const put = (text, address, size) => {
    const room = HEAPU8.subarray(address, address + size - 1);
    const written = encoder.encodeInto(text, room).written;
    HEAPU8[address + written] = 0;
  };
  Module.wakeUp = null;
  page.keyDown = (key, code, modifiers) => {
    put(key, key_text, key_size);
    put(code, code_text, code_size);
    if (Module["_web_key_down"](frontend, modifiers) === 0) return false;
    page.waiting(false);
    if (Module.wakeUp) Module.wakeUp();
    return true;
  };
});

EM_JS(void, web_detach, (), {
  Module["page"].keyDown = null;
  Module.wakeUp = null;
});

EM_JS(void, web_download, (const char* name, const char* bytes, int size, const char* type), {
  Module["page"].download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size), UTF8ToString(type));
});

EM_JS(void, web_download_picture, (const char* name, const std::uint8_t* rgba, int width, int height), {
  Module["page"].downloadPicture(UTF8ToString(name), HEAPU8.slice(rgba, rgba + width * height * 4),
                                 width, height);
});

EM_JS(int, web_play_sound, (const std::int16_t* samples, int count, int rate, int take_over), {
  const clip = HEAP16.slice(samples >> 1, (samples >> 1) + count);
  return Module["page"].playSound(clip, rate, take_over !== 0) ? 1 : 0;
});

EM_JS(void, web_stop_sound, (), {
  Module["page"].stopSound();
});

EM_JS(int, web_sound_playing, (), {
  return Module["page"].soundPlaying() ? 1 : 0;
});

EM_JS(int, web_steady, (), {
  return Module["page"].steady ? 1 : 0;
});

EM_JS(void, web_describe, (const char* text, const char* screen, const char* window, const char* menu_item, const char* field, const char* value, const char* message, const char* graph), {
  Module["page"].describe(UTF8ToString(text), {
    screen: UTF8ToString(screen),
    window: UTF8ToString(window),
    menuItem: UTF8ToString(menu_item),
    field: UTF8ToString(field),
    value: UTF8ToString(value),
    message: UTF8ToString(message),
    graph: UTF8ToString(graph),
  });
});

EM_JS(void, web_show, (const std::uint8_t* rgba, int width, int height), {
  Module["page"].show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

// Waits until the page has a key or `milliseconds` have passed (forever when negative). `idle`:
// the program waits for a key and none is on its way.
EM_ASYNC_JS(void, web_wait, (double milliseconds, int idle), {
  Module["page"].waiting(idle !== 0);
  await new Promise((resolve) => {
    let timer = null;
    Module.wakeUp = () => {
      Module.wakeUp = null;
      if (timer !== null) clearTimeout(timer);
      resolve();
    };
    if (milliseconds >= 0) timer = setTimeout(() => Module.wakeUp && Module.wakeUp(), milliseconds);
  });
});
// clang-format on

namespace platform {

WebFrontend::WebFrontend() : blink_({.steady = web_steady() != 0}) {
  web_attach(this, key_text_.data(), static_cast<int>(key_text_.size()), code_text_.data(),
             static_cast<int>(code_text_.size()));
}

WebFrontend::~WebFrontend() {
  web_detach();
}

bool WebFrontend::key_down(int modifiers) {
  const std::optional<KeyString> key = key_from_browser(browser_key_event(
      std::string_view(key_text_.data()), std::string_view(code_text_.data()), modifiers));
  if (!key) return false;
  for (KeyString& pressed : pairs_.press(*key, Clock::now())) keys_.push(std::move(pressed));
  return true;
}

void WebFrontend::show(const Adapter& adapter, BlinkPhase phase) {
  if (!shown_.changed(adapter, phase)) return;
  const Image image = render_picture(adapter, {.cell_width = kVgaCellWidth,
                                               .blink_visible = phase.characters_visible,
                                               .show_cursor = phase.cursor_visible});
  to_rgba(image, rgba_);
  web_show(bytes_of(rgba_), image.width, image.height);
}

// A download needs no counter: the browser never writes one over another.
std::string WebFrontend::download_name(std::string_view stem, std::string_view extension) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) local = {};
  return saved_file_name(stem, local, 1, extension);
}

SavedFile WebFrontend::save_file(std::string_view stem, std::string_view extension,
                                 std::string_view bytes) {
  const std::string name = download_name(stem, extension);
  const std::string type = extension == "csv" ? "text/csv" : "application/octet-stream";
  web_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()), type.c_str());
  return {SavedFile::Outcome::kDownloaded, name, ""};
}

// The page plays the clip through Web Audio; the program goes on at once.
PlayedSound WebFrontend::play_sound(const SoundClip& clip) {
  const bool playing =
      web_play_sound(clip.samples.data(), static_cast<int>(clip.samples.size()), clip.rate,
                     clip.start == SoundClip::Start::kWherePlaying ? 1 : 0) != 0;
  if (!playing) return {};
  return {.outcome = PlayedSound::Outcome::kPlaying, .detail = {}};
}

void WebFrontend::stop_sound() {
  web_stop_sound();
}

bool WebFrontend::sound_playing() const {
  return web_sound_playing() != 0;
}

SavedFile WebFrontend::save_screen_picture(std::string_view stem, const Adapter& adapter) {
  const std::string name = download_name(stem, "png");
  const Image image = render_picture(adapter);
  std::vector<std::uint32_t> rgba;
  to_rgba(image, rgba);
  web_download_picture(name.c_str(), bytes_of(rgba), image.width, image.height);
  return {SavedFile::Outcome::kDownloaded, name, ""};
}

void WebFrontend::tell(const Adapter& adapter) {
  std::string text;
  for (const std::string& row : readable_rows(adapter)) {
    if (!text.empty()) text += '\n';
    text += row;
  }
  if (text == told_text_ && description_ == told_) return;
  told_text_ = std::move(text);
  told_ = description_;
  web_describe(told_text_.c_str(), told_.screen.c_str(), told_.window.c_str(),
               told_.menu_item.c_str(), told_.field.c_str(), told_.field_value.c_str(),
               told_.message.c_str(), told_.graph.c_str());
}

void WebFrontend::present(const Adapter& adapter) {
  adapter_ = &adapter;
  show(adapter, blink_.phase(adapter, Clock::now()));
  tell(adapter);
}

void WebFrontend::take_expired_escape(Clock::time_point now) {
  if (std::optional<KeyString> esc = pairs_.expire(now)) keys_.push(*esc);
}

std::optional<KeyString> WebFrontend::next_key(Deadline deadline) {
  for (;;) {
    const Clock::time_point now = Clock::now();
    take_expired_escape(now);
    if (std::optional<KeyString> key = keys_.pop()) return key;
    if (!deadline) pacer_.restart();  // the program waits: its animation is over
    if (deadline && now >= *deadline) return std::nullopt;
    if (adapter_) show(*adapter_, blink_.phase(*adapter_, now));
    std::optional<Clock::time_point> wake = deadline;
    const Deadline blink = adapter_ ? blink_.next_change(*adapter_, now) : std::nullopt;
    for (std::optional<Clock::time_point> other : {pairs_.deadline(), blink})
      if (other && (!wake || *other < *wake)) wake = other;
    web_wait(wake ? milliseconds_until(*wake) : -1.0, !deadline && !pairs_.deadline());
  }
}

void WebFrontend::pace(const Adapter& adapter, int cells) {
  adapter_ = &adapter;
  // At most a frame of the PC's display at a time; the page paints it when the program gives the
  // browser its turn.
  pacer_.pace_step(
      cells,
      [&] {
        take_expired_escape(Clock::now());
        return !keys_.empty();
      },
      [&](Clock::time_point start) {
        if (start - last_frame_ < kVgaFrameTime) return false;
        show(adapter, blink_.phase(adapter, start));
        last_frame_ = Clock::now();
        return true;
      },
      [&](Clock::time_point until) {
        web_wait(milliseconds_until(until), 0);
        return !keys_.empty();
      });
}

void WebFrontend::close(const Adapter& adapter, bool) {
  adapter_ = &adapter;
  show(adapter, BlinkPhase{});
  description_ = {};
  tell(adapter);
  adapter_ = nullptr;
}

}  // namespace platform
