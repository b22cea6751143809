/*
 * Turns a --lang code or the locale variables into a Language by searching kLanguages, whose
 * positions are the enum's values. An unknown code gives nullopt for the caller to handle, while a
 * locale always ends in some language.
 */
#include "platform/language.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

Language language_at(std::size_t index) {
  return static_cast<Language>(index);
}

}  // namespace

std::optional<Language> language_named(std::string_view code) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    if (kLanguages[i].code == code) return language_at(i);
  return std::nullopt;
}

std::vector<std::string_view> language_codes() {
  std::vector<std::string_view> codes;
  for (const LanguageEntry& entry : kLanguages) codes.push_back(entry.code);
  return codes;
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
  // "ru_RU.UTF-8" has been cut to "ru" and matches entry 0; "de_DE" matches no entry and gets the
  // fallback. With no variable set, the empty name is looked up like any other and also matches
  // entry 0.
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const std::span<const std::string_view> locales = kLanguages[i].locale_languages;
    if (std::find(locales.begin(), locales.end(), language) != locales.end()) return language_at(i);
  }
  return kLanguageOfOtherLocales;
}

Language language_of_environment() {
  return language_of_locale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace platform
