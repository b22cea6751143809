// The key script of the headless front end (--keys=SCRIPT): tokens separated by blanks.
//
//   "text"      types each character of the text, one key each (UTF-8 in the script, CP866 keys);
//               inside the quotes \" is a quote and \\ a backslash
//   Enter Esc Backspace Tab Space Up Down Left Right PgUp PgDn Home End Ins Del F1 ... F12
//   #N          the ordinary key with CP866 code N (0-255)
//   x#N         the extended key with scan code N (0-255)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"
#include "platform/language.h"
#include "platform/person_error.h"

namespace platform {

// A script that cannot be read; the message names the offending token.
class KeyScriptError : public PersonError {
 public:
  explicit KeyScriptError(const std::string& message) : PersonError(Kind::kUsage, message) {}
};

// The messages of its errors are in `language`.
std::vector<KeyString> parse_key_script(std::string_view script,
                                        Language language = Language::kEnglish);

}  // namespace platform
