// The final screen of a headless run as one JSON object (--dump=FILE):
//
//   {"mode": 0 or 11, "ended": true when the program ended through its exit routine,
//    "cursor": {"row": R, "col": C, "visible": B},
//    "text": 25 strings of 80 characters, each cell's glyph (UTF-8),
//    "attr": 25 strings of 160 hex digits (upper case), each cell's attribute byte,
//    "pixels": in mode 11 only, 480 strings of 640 hex digits, each pixel's colour index}
#pragma once

#include <string>

#include "platform/adapter.h"

namespace platform {

// The glyphs of row 1..25 of the text page as UTF-8 (80 characters, code 0 shown as a blank).
std::string row_text(const Adapter& adapter, int row);

std::string screen_dump_json(const Adapter& adapter, bool ended);

// Writes the dump to `path`, whole or not at all; throws FileWriteError when it cannot.
void write_screen_dump(const std::string& path, const Adapter& adapter, bool ended);

}  // namespace platform
