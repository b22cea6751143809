// The number template of the results table's values, chosen from the largest magnitude among them.
#pragma once

#include <string_view>

namespace synthesis {

inline constexpr std::string_view kAngleFormat = "###";
inline constexpr std::string_view kMeanFormat = "###.####";

std::string_view ValueFormatFor(float table_max);

}  // namespace synthesis
