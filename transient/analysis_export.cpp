/*
 * Builds the JSON text of one circuit analysis by appending to a single string, key after key in a
 * fixed order. KindName supplies the word for the kind and Pair the small two-number objects, with
 * the values passed through the shell's JSON helpers. The finished text is returned together with
 * its key.
 */
#include "transient/analysis_export.h"

#include <string>

#include "platform/cp866.h"

namespace transient {
namespace {

using shell::JsonNumber;
using shell::JsonString;

std::string Pair(std::string_view first_key, double first, std::string_view second_key,
                 double second) {
  return "{" + JsonString(first_key) + ": " + JsonNumber(first) + ", " + JsonString(second_key) +
         ": " + JsonNumber(second) + "}";
}

}  // namespace

std::string_view KindName(TransientKind kind) {
  switch (kind) {
    case TransientKind::kAperiodic:
      return "aperiodic";
    case TransientKind::kCritical:
      return "critical";
    case TransientKind::kOscillatory:
      return "oscillatory";
    case TransientKind::kGrowing:
      return "growing";
    // Leaves the switch for the shared return below, so a value outside the enumerators also reads
    // as "not settling".
    case TransientKind::kNotSettling:
      break;
  }
  return "not settling";
}

shell::JsonMember AnalysisMember(const CircuitAnalysis& a) {
  std::string json = "{\n  \"trace\": " + JsonNumber(a.trace) + ", \"det\": " + JsonNumber(a.det);
  json += ",\n  \"roots\": [" + Pair("re", a.roots[0].re, "im", a.roots[0].im) + ", " +
          Pair("re", a.roots[1].re, "im", a.roots[1].im) + "]";
  json += ",\n  \"kind\": " + JsonString(KindName(a.kind));
  json += ",\n  \"time_constants\": [";
  for (std::size_t k = 0; k < a.time_constants.size(); ++k)
    json += (k == 0 ? "" : ", ") + JsonNumber(a.time_constants[k]);
  // An absent optional is written as null, so the key is present either way.
  json += "], \"settling_time\": " + (a.settling_time ? JsonNumber(*a.settling_time) : "null");
  json += ",\n  \"steady_state\": " +
          (a.steady_state ? Pair("u", a.steady_state->u, "i", a.steady_state->i) : "null");
  // The closed forms are CP866 text and are converted to UTF-8 before JsonString quotes them.
  json += ",\n  \"closed_form\": {\"u\": " +
          JsonString(platform::utf8_from_cp866(ClosedFormText(a, a.u_terms, 'u'))) +
          ", \"i\": " + JsonString(platform::utf8_from_cp866(ClosedFormText(a, a.i_terms, 'i'))) +
          "}";
  json += ",\n  \"deviation\": " + Pair("u", a.deviation_u, "i", a.deviation_i) + "\n}";
  return {"analysis", json};
}

}  // namespace transient
