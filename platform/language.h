// The languages the programs speak, and how a run chooses one: --lang=ru|en on the command line,
// otherwise the locale (LC_ALL, then LC_MESSAGES, then LANG, the first that is set and not empty).
// A Russian locale, the C or POSIX locale, or none gives Russian, the course's own language; a
// locale of any other language gives English.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Language { kRussian, kEnglish };

// A text written once in each language.
struct Translated {
  std::string_view russian;
  std::string_view english;
  constexpr std::string_view in(Language language) const {
    return language == Language::kEnglish ? english : russian;
  }
};

// The language of a --lang value ("ru" or "en"), or nullopt.
std::optional<Language> language_named(std::string_view name);

// The language the locale variables ask for; a null pointer is a variable that is not set.
Language language_of_locale(const char* lc_all, const char* lc_messages, const char* lang);

// The same, read from the environment.
Language language_of_environment();

}  // namespace platform
