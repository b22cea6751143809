/*
 * Turns a --lang value or the locale strings into a Language; the environment is read only in the
 * last function, which passes its strings to the locale rule.
 */
#include "platform/language.h"

#include <cstdlib>

namespace platform {

std::optional<Language> language_named(std::string_view name) {
  // Exact and case-sensitive: "RU" or "ru_RU" gives nullopt.
  if (name == "ru") return Language::kRussian;
  if (name == "en") return Language::kEnglish;
  return std::nullopt;
}

Language language_of_locale(const char* lc_all, const char* lc_messages, const char* lang) {
  std::string_view locale;
  for (const char* value : {lc_all, lc_messages, lang}) {
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  // A locale name is language[_territory][.codeset][@modifier]; only the language counts.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  // "C.UTF-8" is cut to "C" and gives Russian; "de_DE" is cut to "de" and gives English.
  if (language.empty() || language == "C" || language == "POSIX" || language == "ru")
    return Language::kRussian;
  return Language::kEnglish;
}

Language language_of_environment() {
  return language_of_locale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace platform
