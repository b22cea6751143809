#include "programs/program_texts.h"

#include <iterator>

namespace programs {

namespace {

// The programs' table of each language, in the order of platform::kLanguages. Counting the
// entries (rather than testing each for null, which GCC's UBSan build cannot evaluate at compile
// time) proves that no language is without its table.
constexpr const LanguageTexts* kTextsOf[] = {
    &kRussianTexts,
    &kEnglishTexts,
};
static_assert(std::size(kTextsOf) == platform::kLanguages.size(),
              "a language of platform::kLanguages without its table");

}  // namespace

const LanguageTexts& TextsIn(platform::Language language) {
  return *kTextsOf[static_cast<std::size_t>(language)];
}

}  // namespace programs
