/*
 * Gives up decimals for integer digits as the magnitude grows, testing the largest bound first.
 */
#include "synthesis/value_format.h"

namespace synthesis {

std::string_view ValueFormatFor(float table_max) {
  if (table_max >= 1000) return "#####";
  if (table_max >= 100) return "####.#";
  if (table_max >= 10) return "###.##";
  if (table_max >= 1) return "##.###";
  return "##.####";
}

}  // namespace synthesis
