#include "toolkit/format_number.h"
// Placeholder until the formatted-number rule lands.
namespace toolkit {
std::string FormatNumber(std::string_view, float) { return {}; }
int ToInteger(double) { return 0; }
double Floor(double) { return 0; }
}  // namespace toolkit
