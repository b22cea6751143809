// The languages the programs speak, as one list, and how a run chooses one: --lang=CODE on the
// command line, otherwise the locale (LC_ALL, then LC_MESSAGES, then LANG, the first that is set
// and not empty). A Russian locale, the C or POSIX locale, or none gives Russian, the course's own
// language; a locale of a language not in the list gives English.
//
// A language is a line of kLanguages: its code, the languages of the locales that choose it and
// its table of the front ends' lines (platform/frontend_texts.h). The programs' table of each
// language stands in programs/program_texts.cpp, in the same order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// A language by its place in kLanguages; the two the code names itself have names.
enum class Language : std::uint8_t { kRussian, kEnglish };

struct FrontendTexts;
extern const FrontendTexts kRussianFrontendTexts;
extern const FrontendTexts kEnglishFrontendTexts;

struct LanguageEntry {
  std::string_view code;  // of --lang, and of the web page's ?lang=
  // The language part of the locale names that choose it ("ru" of "ru_RU.UTF-8"); "" stands for
  // no locale at all.
  std::span<const std::string_view> locale_languages;
  const FrontendTexts* frontend;
};

inline constexpr std::string_view kRussianLocales[] = {"ru", "", "C", "POSIX"};
inline constexpr std::string_view kEnglishLocales[] = {"en"};

inline constexpr std::array<LanguageEntry, 2> kLanguages = {{
    {.code = "ru", .locale_languages = kRussianLocales, .frontend = &kRussianFrontendTexts},
    {.code = "en", .locale_languages = kEnglishLocales, .frontend = &kEnglishFrontendTexts},
}};
static_assert(kLanguages[static_cast<std::size_t>(Language::kRussian)].code == "ru" &&
              kLanguages[static_cast<std::size_t>(Language::kEnglish)].code == "en");

// The language of a locale whose language is none of the list's.
inline constexpr Language kLanguageOfOtherLocales = Language::kEnglish;

constexpr const LanguageEntry& entry_of(Language language) {
  return kLanguages[static_cast<std::size_t>(language)];
}

// A text in every language: the function that gives it in one.
struct Translated {
  std::string_view (*text_in)(Language language) = nullptr;
  std::string_view in(Language language) const { return text_in(language); }
};

// The language of a --lang value (its code), or nullopt.
std::optional<Language> language_named(std::string_view code);

// The codes of every language, in the list's order.
std::vector<std::string_view> language_codes();

// The language the locale variables ask for; a null pointer is a variable that is not set.
Language language_of_locale(const char* lc_all, const char* lc_messages, const char* lang);

// The same, read from the environment.
Language language_of_environment();

}  // namespace platform
