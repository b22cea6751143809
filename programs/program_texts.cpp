#include "programs/program_texts.h"

#include <algorithm>
#include <array>

namespace programs {

namespace {

// The programs' table of each language, in the order of platform::kLanguages.
constexpr std::array<const LanguageTexts*, platform::kLanguages.size()> kTextsOf = {
    &kRussianTexts,
    &kEnglishTexts,
};
static_assert(std::ranges::none_of(kTextsOf, [](const LanguageTexts* texts) { return !texts; }),
              "a language of platform::kLanguages without its table");

}  // namespace

const LanguageTexts& TextsIn(platform::Language language) {
  return *kTextsOf[static_cast<std::size_t>(language)];
}

}  // namespace programs
