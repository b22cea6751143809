/*
 * Chooses how graphics reach the terminal, from an option name, the terminal's replies or its
 * names. The bytes of graphics_query go out first, and read_graphics_reply then scans the input
 * until the reply is complete. Without an answer, graphics_protocol_from_hints judges by names
 * alone. No state is kept, so each call of read_graphics_reply needs all the input received so
 * far.
 */
#include "platform/terminal/graphics_protocol.h"

namespace platform {

std::optional<GraphicsProtocol> graphics_protocol_named(std::string_view name) {
  if (name == "sixel") return GraphicsProtocol::kSixel;
  if (name == "kitty") return GraphicsProtocol::kKitty;
  if (name == "braille") return GraphicsProtocol::kBraille;
  return std::nullopt;
}

// The device attributes are asked for last, so their reply marks the end: a kitty answer not seen
// by then counts as a no.
std::string graphics_query() {
  // A one-pixel query image (a=q: only check, nothing is shown), then DA1.
  return "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";
}

GraphicsReply read_graphics_reply(std::string_view received) {
  GraphicsReply reply;
  bool kitty = false;
  for (std::size_t pos = received.find("\x1b_G"); pos != std::string_view::npos;
       pos = received.find("\x1b_G", pos + 1)) {
    std::size_t end = received.find("\x1b\\", pos);
    // A reply cut off here is found again from its start when a later call brings more bytes.
    if (end == std::string_view::npos) break;
    std::string_view body = received.substr(pos + 3, end - pos - 3);
    if (body.find("i=31") != std::string_view::npos && body.find(";OK") != std::string_view::npos)
      kitty = true;
  }
  for (std::size_t pos = received.find("\x1b[?"); pos != std::string_view::npos;
       pos = received.find("\x1b[?", pos + 1)) {
    std::size_t end = pos + 3;
    while (end < received.size() &&
           ((received[end] >= '0' && received[end] <= '9') || received[end] == ';'))
      ++end;
    // A reply that is cut off or does not end in c is passed over, which leaves complete false.
    if (end >= received.size() || received[end] != 'c') continue;
    reply.complete = true;
    // The attribute 4 among the parameters: sixel graphics.
    std::string_view params = received.substr(pos + 3, end - pos - 3);
    bool sixel = false;
    std::size_t start = 0;
    // Whole parameters are compared, so 64 is not taken for 4. With "62;4" the last pass reads "4"
    // and sets start to 5, past the size of 4, which ends the loop.
    while (start <= params.size()) {
      std::size_t stop = params.find(';', start);
      if (stop == std::string_view::npos) stop = params.size();
      if (params.substr(start, stop - start) == "4") sixel = true;
      start = stop + 1;
    }
    reply.protocol = kitty   ? GraphicsProtocol::kKitty
                     : sixel ? GraphicsProtocol::kSixel
                             : GraphicsProtocol::kBraille;
    break;
  }
  return reply;
}

GraphicsProtocol graphics_protocol_from_hints(std::string_view term,
                                              std::string_view term_program) {
  auto has = [](std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
  };
  if (has(term, "kitty") || has(term, "ghostty") || term_program == "WezTerm" ||
      term_program == "ghostty")
    return GraphicsProtocol::kKitty;
  if (has(term, "mlterm") || has(term, "foot") || has(term, "contour") || has(term, "yaft") ||
      term_program == "mlterm" || term_program == "iTerm.app")
    return GraphicsProtocol::kSixel;
  return GraphicsProtocol::kBraille;
}

bool worth_asking_for_graphics(std::string_view term) {
  // Five letters are compared, so linux-16color is ruled out as well.
  return !(term.empty() || term == "dumb" || term.substr(0, 5) == "linux" || term == "vt100" ||
           term == "vt220");
}

}  // namespace platform
