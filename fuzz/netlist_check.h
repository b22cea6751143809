// A netlist read as --netlist reads it, in both languages. A netlist the program refuses must be
// told in one line that names a line of the text; one it takes must give values that the input
// field holds and the data check accepts, and a circuit file that --circuit reads back as the same
// values.
#pragma once

#include <string>
#include <string_view>

namespace fuzz {

// Returns what went wrong, or empty.
std::string check_netlist_reading(std::string_view text);

}  // namespace fuzz
