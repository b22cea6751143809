// The text of --help: the front ends' part and the program's batch mode, laid out for a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/language.h"
#include "platform/program.h"

namespace platform {

inline constexpr std::size_t kHelpWidth = 80;  // columns of a terminal

// The program's --help in `language`, each line within `width` columns where its words allow.
std::string help_text(const ProgramInfo& info, Language language, std::size_t width = kHelpWidth);

// `text`'s lines, each within `width` characters: a line that is longer gives its last words to
// the next line of the same paragraph or option (or to a new one), whatever the language's words
// made of the lines the texts were written with. A figure stays with its unit and the figures of
// a size with each other ("2 s", "640 x 400"). The example stays one line, to be copied whole: a
// line that goes on with "PROGRAM " after its first ": ".
std::string fitted_to_width(std::string_view text, std::string_view program, std::size_t width);

}  // namespace platform
