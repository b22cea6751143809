// How the terminal shows the 640 x 480 graphics screen: sixel, the kitty graphics protocol, or
// braille characters. Found by asking the terminal (its primary device attributes, DA1, say
// whether it has sixel; a kitty graphics query is answered only by terminals that have that), with
// the terminal type and TERM_PROGRAM as hints when it does not answer in time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/frontend_choices.h"

namespace platform {

// "sixel", "kitty" or "braille" (the --graphics option).
std::optional<GraphicsProtocol> graphics_protocol_named(std::string_view name);

// What to send to the terminal to ask; its replies end with the DA1 reply.
std::string graphics_query();

struct GraphicsReply {
  bool complete = false;  // the DA1 reply has arrived
  GraphicsProtocol protocol = GraphicsProtocol::kBraille;
};
// Reads the terminal's replies among the bytes received so far (keys typed meanwhile may be
// mixed in).
GraphicsReply read_graphics_reply(std::string_view received);

// The protocol that the terminal's names suggest, for a terminal that did not answer.
GraphicsProtocol graphics_protocol_from_hints(std::string_view term, std::string_view term_program);
// Whether a terminal of this type is worth asking at all (the Linux console and dumb terminals
// have no pixel graphics).
bool worth_asking_for_graphics(std::string_view term);

}  // namespace platform
