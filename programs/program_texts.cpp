/*
 * Maps a language to its static text table, with Russian for anything but English.
 */
#include "programs/program_texts.h"

namespace programs {

const LanguageTexts& TextsIn(platform::Language language) {
  switch (language) {
    case platform::Language::kEnglish:
      return kEnglishTexts;
    case platform::Language::kRussian:
      break;
  }
  return kRussianTexts;
}

}  // namespace programs
