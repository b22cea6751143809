// A samples file of any bytes, through the reader and the analysis of --samples: either the file
// is refused with a line that names what is wrong, or the spectrum it gives, written as a spectrum
// file, reads back through the spectrum reader to the same values.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

// Returns what went wrong, or empty.
std::string check_samples_file(std::span<const std::uint8_t> data);

}  // namespace fuzz
