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

// What the dynamic loader says of a library it cannot load is said in Russian in a Russian run,
// naming the object as the loader does; in English as the loader says it.
TEST(FrontendTexts, TheLoadersReasonsAreToldInTheRunsLanguage) {
  const struct {
    std::string loader, russian;
  } cases[] = {
      {"libSDL9-9.9.so.0: cannot open shared object file: No such file or directory",
       "нет библиотеки libSDL9-9.9.so.0"},
      {"/opt/w/window.so: cannot open shared object file: Permission denied",
       "/opt/w/window.so не открывается: доступ запрещён"},
      {"/tmp/junk.so: file too short", "/tmp/junk.so - не библиотека"},
      {"/tmp/junk.so: invalid ELF header", "/tmp/junk.so - не библиотека"},
      {"/usr/lib/i386-linux-gnu/libz.so.1: wrong ELF class: ELFCLASS32",
       "/usr/lib/i386-linux-gnu/libz.so.1 - библиотека другой разрядности"},
      {"/opt/w/window.so: undefined symbol: SDL_OpenAudioDevice",
       "для /opt/w/window.so не найден символ SDL_OpenAudioDevice"},
      {"/lib/x86_64-linux-gnu/libc.so.6: version `GLIBC_2.99' not found (required by "
       "/opt/w/window.so)",
       "/lib/x86_64-linux-gnu/libc.so.6 - не той версии, что нужна"},
      {"/opt/w/window.so: cannot map zero-fill pages", "ошибка загрузки /opt/w/window.so"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::loader_reason(c.loader, Language::kRussian), c.russian);
    EXPECT_EQ(platform::loader_reason(c.loader, Language::kEnglish), c.loader);
  }
}
