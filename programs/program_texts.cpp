#include "programs/program_texts.h"

namespace programs {

const LanguageTexts& TextsIn(platform::Language language) {
  switch (language) {
    case platform::Language::kRussian:
      break;
    case platform::Language::kEnglish:
      break;
  }
  return kRussianTexts;
}

}  // namespace programs
