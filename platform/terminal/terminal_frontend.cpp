#include "platform/terminal/terminal_frontend.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <langinfo.h>

#include "platform/blink.h"
#include "platform/cp866.h"
#include "platform/end_text.h"
#include "platform/files/local_files_frontend.h"
#include "platform/frontend_texts.h"
#include "platform/key_queue.h"
#include "platform/pacer.h"
#include "platform/shown_screen.h"
#include "platform/terminal/alsa_sound.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/graphics_protocol.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_cells.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/terminal_picture.h"
#include "platform/terminal/terminal_session.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kEscDelay = 25ms;  // how long a lone Esc waits for the rest of a sequence
constexpr auto kGraphicsQueryTime = 150ms;
// The replies to the question are a few dozen bytes; a terminal that sends far more and no answer
// has none to give.
constexpr std::size_t kLongestGraphicsReply = 4096;

// The locale the environment names for characters (LC_ALL, LC_CTYPE, LANG, the first one set).
std::string locale_asked() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "";
}

void require_utf8_locale(const FrontendTexts& texts) {
  // A locale that is set but not generated on this machine leaves the process in "C": the
  // message names the one asked for and how to make it.
  if (!std::setlocale(LC_CTYPE, "") && !locale_asked().empty())
    throw std::runtime_error(filled(texts.terminal_locale_missing, {locale_asked()}));
  std::string codeset = nl_langinfo(CODESET);
  if (codeset != "UTF-8") {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    throw std::runtime_error(filled(texts.terminal_needs_utf8, {current ? current : "C", codeset}));
  }
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A dimension the terminal reports as 0 (unknown: serial consoles, some containers) is taken from
// the environment variable, then from the terminfo entry, and is the PC's own where neither says.
int known_dimension(int reported, const char* variable, int entry, int screen) {
  if (reported > 0) return reported;
  const std::string text = environment(variable);
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (!text.empty() && *end == '\0' && value > 0 && value <= 9999) return static_cast<int>(value);
  return entry > 0 ? entry : screen;
}

class TerminalFrontend : public LocalFilesFrontend {
 public:
  explicit TerminalFrontend(const TerminalOptions& options)
      : caps_(read_caps(options.language)),
        writer_(caps_, choose_colour_depth(caps_.colours, caps_.can_redefine_colours)),
        animate_(!options.no_animation),
        texts_(frontend_texts(options.language)) {
    const std::optional<GraphicsProtocol> forced = options.graphics;
    // The question goes out with the bytes that take over the screen, so that whatever a terminal
    // might make of it is under the first frame.
    const bool ask = !forced && worth_asking_for_graphics(environment("TERM"));
    session_.enter_full_screen(writer_.start() + (ask ? ask_for_graphics() : ""), writer_.finish());
    if (forced) graphics_ = *forced;
    size_ = terminal_size();
  }

  void present(const Adapter& adapter) override {
    adapter_ = &adapter;
    if (auto event = session_.take_event()) handle(*event);
    show(adapter);
  }

  std::optional<KeyString> next_key(Deadline deadline) override {
    for (;;) {
      decode_input();
      if (!too_small_)
        if (std::optional<KeyString> key = keys_.pop()) return key;
      end_if_asked_while_too_small();
      if (!deadline) pacer_.restart();  // the program waits: its animation is over
      if (deadline && Clock::now() >= *deadline) {
        // Past the deadline, still take what has already arrived.
        if (!session_.input_waiting()) return std::nullopt;
        // A resumption or resize noted meanwhile comes first; the input waits for the next poll.
        if (auto event = session_.wait(Clock::now(), input_);
            event != TerminalSession::Event::kInput && event != TerminalSession::Event::kTimeout)
          handle(event);
        decode_input();
        end_if_asked_while_too_small();
        if (keys_.empty() || too_small_) return std::nullopt;
        continue;
      }
      std::optional<Clock::time_point> wake = deadline;
      auto earlier = [&](Clock::time_point t) { wake = wake ? std::min(*wake, t) : t; };
      if (esc_deadline_) earlier(*esc_deadline_);
      if (adapter_ && blink_shown(*adapter_))
        if (auto blink = blink_.next_change(*adapter_, Clock::now())) earlier(*blink);
      auto event = session_.wait(wake, input_);
      if (event != TerminalSession::Event::kInput) handle(event);
      if (adapter_) show(*adapter_);  // the blink may have changed the picture
    }
  }

  void pace(const Adapter& adapter, int cells) override {
    if (!animate_) return;
    adapter_ = &adapter;
    pacer_.pace_step(
        cells,
        [&] {
          decode_input();
          return !keys_.empty() || session_.input_waiting();
        },
        [&](Clock::time_point) {
          present(adapter);
          return true;
        },
        [&](Clock::time_point until) {
          const auto event = session_.wait(until, input_);
          if (event == TerminalSession::Event::kInput) return true;
          if (event != TerminalSession::Event::kTimeout) handle(event);
          return false;
        });
  }

  PlayedSound play_sound(const SoundClip& clip) override { return sound_.play(clip); }
  void stop_sound() override { sound_.stop(); }
  bool sound_playing() const override { return sound_.playing(); }

  void close(const Adapter& adapter, bool ended) override {
    sound_.stop();
    session_.restore();
    if (!ended) return;
    session_.write_all(end_text(adapter));  // the credit line stays in the terminal
  }

 private:
  static TerminalCaps read_caps(Language language) {
    require_utf8_locale(frontend_texts(language));  // before anything touches the terminal
    std::string term = environment("TERM");
    if (term.empty() || term == "dumb")
      throw std::runtime_error(std::string(frontend_texts(language).terminal_type_missing));
    return read_terminal_caps(term, language);
  }

  TerminalSize terminal_size() const {
    TerminalSize size = session_.size();
    size.columns = known_dimension(size.columns, "COLUMNS", caps_.columns, Adapter::kColumns);
    size.rows = known_dimension(size.rows, "LINES", caps_.lines, Adapter::kRows);
    return size;
  }

  // The terminal is asked at the start which pictures it shows, but nothing waits for its answer
  // until the graph needs it: the first frame goes out at once, and the answer, which comes among
  // the input like the terminal's other replies, is taken up by decode_input. The question, to be
  // sent.
  std::string ask_for_graphics() {
    graphics_asked_until_ = Clock::now() + kGraphicsQueryTime;
    return graphics_query();
  }

  void take_graphics_reply(std::string_view reply_part) {
    graphics_reply_ += reply_part;
    GraphicsReply reply = read_graphics_reply(graphics_reply_);
    if (reply.complete)
      settle_graphics(reply.protocol);
    else if (graphics_reply_.size() > kLongestGraphicsReply)
      settle_graphics(graphics_from_hints());
  }

  void settle_graphics(GraphicsProtocol protocol) {
    graphics_ = protocol;
    graphics_asked_until_.reset();
    graphics_reply_ = {};
  }

  static GraphicsProtocol graphics_from_hints() {
    return graphics_protocol_from_hints(environment("TERM"), environment("TERM_PROGRAM"));
  }

  // How the graph is shown: as the terminal answered, waiting for the answer until
  // kGraphicsQueryTime after the question, or else as its name suggests.
  GraphicsProtocol graphics() {
    while (graphics_asked_until_) {
      decode_input();
      if (!graphics_asked_until_) break;
      if (Clock::now() >= *graphics_asked_until_) {
        settle_graphics(graphics_from_hints());
        break;
      }
      auto event = session_.wait(graphics_asked_until_, input_);
      if (event == TerminalSession::Event::kResized || event == TerminalSession::Event::kResumed)
        forget_shown(event);  // the caller shows the screen whole
    }
    return graphics_;
  }

  void decode_input() {
    while (!input_.empty()) {
      bool esc_expired = esc_deadline_ && Clock::now() >= *esc_deadline_;
      DecodedKey decoded = decode_key(input_, !esc_expired, caps_.keys);
      if (decoded.status == DecodedKey::Status::kNeedMore) {
        if (!esc_deadline_) esc_deadline_ = Clock::now() + kEscDelay;
        return;
      }
      esc_deadline_.reset();
      if (decoded.status == DecodedKey::Status::kIgnored && graphics_asked_until_)
        take_graphics_reply(std::string_view(input_).substr(0, decoded.used));
      input_.erase(0, decoded.used);
      if (decoded.status == DecodedKey::Status::kKey) keys_.push(std::move(decoded.key));
    }
    esc_deadline_.reset();
  }

  // Over the graphics screen nothing blinks: a picture sent again at every blink would cost the
  // terminal far more than the blink is worth.
  bool blink_shown(const Adapter& adapter) const { return !adapter.in_graphics_mode(); }

  void handle(TerminalSession::Event event) {
    forget_shown(event);
    if (event == TerminalSession::Event::kResized || event == TerminalSession::Event::kResumed)
      if (adapter_) show(*adapter_);
  }

  // After a resize or a resumption what the terminal shows is unknown.
  void forget_shown(TerminalSession::Event event) {
    if (event == TerminalSession::Event::kResumed) session_.write_all(writer_.start());
    if (event == TerminalSession::Event::kResized || event == TerminalSession::Event::kResumed) {
      size_ = terminal_size();
      writer_.invalidate();
      graph_shown_ = false;
      shown_.forget();
      notice_columns_ = notice_rows_ = -1;  // a too-small notice is written again too
    }
  }

  void show(const Adapter& adapter) {
    // The graph first waits for the terminal's answer about pictures, so that a resize or a
    // resumption meanwhile is taken into account below.
    TerminalPicture* graph = adapter.in_graphics_mode() ? &graph_picture() : nullptr;
    const TerminalSize& size = size_;
    if (size.columns < Adapter::kColumns || size.rows < Adapter::kRows) {
      if (!too_small_ || size.columns != notice_columns_ || size.rows != notice_rows_) {
        const std::string text = std::string(texts_.terminal_too_small) +
                                 std::to_string(size.columns) + " × " + std::to_string(size.rows) +
                                 std::string(texts_.terminal_too_small_exit);
        session_.write_all(writer_.notice(text, size.columns, size.rows));
        notice_columns_ = size.columns;
        notice_rows_ = size.rows;
        too_small_ = true;
        graph_shown_ = false;
        shown_.forget();
      }
      return;
    }
    too_small_ = false;
    const bool blink_visible =
        !blink_shown(adapter) || blink_.phase(adapter, Clock::now()).characters_visible;
    if (!shown_.changed(adapter, {blink_visible, true})) return;

    std::string out;
    if (graph) {
      out += graph->encode(adapter, size, !graph_shown_);
      graph_shown_ = true;
    } else {
      if (graph_shown_) {
        out += graph_->erase();
        graph_shown_ = false;
      }
      const ShownCursor cursor{adapter.cursor.row, adapter.cursor.col, adapter.shows_cursor()};
      out += writer_.frame(text_cells(adapter, blink_visible), Adapter::kColumns, cursor);
    }
    if (!out.empty()) session_.write_all(out);
  }

  // How the graph is shown, once the terminal has said which pictures it shows.
  TerminalPicture& graph_picture() {
    const GraphicsProtocol protocol = graphics();
    if (!graph_) graph_ = make_terminal_picture(protocol, writer_, caps_);
    return *graph_;
  }

  // The keys wait while the terminal is too small to show the screen, but F10 (Esc 0 too) ends
  // the program there, as the notice says: a terminal that cannot grow is no trap.
  void end_if_asked_while_too_small() {
    if (too_small_ && keys_.contains(function_key(10))) throw ProgramEnded{};
  }

  TerminalCaps caps_;
  FrameWriter writer_;
  TerminalSession session_;
  bool animate_ = true;
  GraphicsProtocol graphics_ = GraphicsProtocol::kBraille;
  std::optional<Clock::time_point> graphics_asked_until_;  // while the answer is awaited
  std::string graphics_reply_;  // the terminal's replies since the question
  TerminalSize size_;           // read again when the terminal says it was resized

  const Adapter* adapter_ = nullptr;  // the adapter last presented, for redraws while waiting
  std::string input_;                 // bytes received and not yet decoded
  KeyQueue keys_;
  std::optional<Clock::time_point> esc_deadline_;
  Pacer pacer_;

  // The terminal shows its own cursor, blinking as it does.
  const ScreenBlink blink_{{.draws_cursor = false}};
  const FrontendTexts& texts_;
  bool too_small_ = false;
  int notice_columns_ = 0, notice_rows_ = 0;
  std::unique_ptr<TerminalPicture> graph_;  // made when the graph is first shown
  bool graph_shown_ = false;                // the terminal shows the graph as graph_ drew it
  ShownScreen shown_;
  AlsaSound sound_;  // opened on the first clip
};

}  // namespace

std::unique_ptr<Frontend> make_terminal_frontend(const TerminalOptions& options) {
  return std::make_unique<TerminalFrontend>(options);
}

}  // namespace platform
