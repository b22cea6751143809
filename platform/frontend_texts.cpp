#include "platform/frontend_texts.h"

namespace platform {

namespace {

constexpr FrontendTexts kRussian{
    .terminal_too_small = "Окно терминала мало: нужно не меньше 80 × 25, сейчас ",
};

constexpr FrontendTexts kEnglish{
    .terminal_too_small = "The terminal window is too small: it needs at least 80 × 25, it has ",
};

}  // namespace

const FrontendTexts& frontend_texts(Language language) {
  return language == Language::kEnglish ? kEnglish : kRussian;
}

}  // namespace platform
