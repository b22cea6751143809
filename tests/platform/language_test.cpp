// The list of languages: each is found by its code and by its locales, and a locale of another
// language, none or C gives the language the list says.
#include "platform/language.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/frontend_texts.h"
#include "programs/program_texts.h"

namespace {

using platform::Language;

TEST(Languages, EachIsFoundByItsCodeAndHasItsTables) {
  ASSERT_EQ(platform::language_codes().size(), platform::kLanguages.size());
  for (std::string_view code : platform::language_codes()) {
    SCOPED_TRACE(code);
    const std::optional<Language> language = platform::language_named(code);
    ASSERT_TRUE(language.has_value());
    EXPECT_EQ(platform::entry_of(*language).code, code);
    EXPECT_FALSE(platform::frontend_texts(*language).help.empty());
    EXPECT_FALSE(programs::TextsIn(*language).signal_synthesis.console.summary.empty());
  }
  EXPECT_EQ(platform::language_named("ru"), Language::kRussian);
  EXPECT_EQ(platform::language_named("en"), Language::kEnglish);
  for (std::string_view unknown : {"", "RU", "de", "en_US", "russian"})
    EXPECT_FALSE(platform::language_named(unknown).has_value()) << unknown;
}

TEST(Languages, TheFirstLocaleVariableSetChoosesByItsLanguage) {
  const struct {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    Language language;
  } cases[] = {
      {nullptr, nullptr, nullptr, Language::kRussian},  // no locale: the course's language
      {"", "", "", Language::kRussian},
      {"C", nullptr, nullptr, Language::kRussian},
      {"C.UTF-8", nullptr, "en_US.UTF-8", Language::kRussian},
      {"POSIX", nullptr, nullptr, Language::kRussian},
      {nullptr, nullptr, "ru_RU.UTF-8", Language::kRussian},
      {nullptr, "ru_UA@euro", "en_GB", Language::kRussian},
      {nullptr, nullptr, "en_GB.UTF-8", Language::kEnglish},
      {"", "en", "ru_RU", Language::kEnglish},                // an empty variable counts as not set
      {nullptr, nullptr, "fr_FR.UTF-8", Language::kEnglish},  // another language: English
      {"de", nullptr, "ru_RU", Language::kEnglish},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " " +
                 (c.lc_messages ? c.lc_messages : "-") + " " + (c.lang ? c.lang : "-"));
    EXPECT_EQ(platform::language_of_locale(c.lc_all, c.lc_messages, c.lang), c.language);
  }
}

}  // namespace

// Every reason the system may give for a failure is said in Russian in a Russian run (a Russian
// line with "Bad file descriptor" in it reads as broken); in English as the system says it.
TEST(FrontendTexts, EverySystemErrorIsToldInTheRunsLanguage) {
  for (int error = 1; error < 134; ++error) {
    const std::string russian = platform::error_reason(error, platform::Language::kRussian);
    EXPECT_FALSE(russian.empty()) << error;
    for (char ch : russian)
      EXPECT_FALSE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))
          << error << ": " << russian;
  }
  EXPECT_EQ(platform::error_reason(EBADF, platform::Language::kRussian),
            "неверный дескриптор файла");
  EXPECT_EQ(platform::error_reason(EBADF, platform::Language::kEnglish), std::strerror(EBADF));
}
