#include "platform/frontend_text_error.h"

#include <utility>

namespace platform {

FrontendTextError::FrontendTextError(std::string_view FrontendTexts::*text, std::string value)
    : PersonError(Kind::kRun, filled(frontend_texts(Language::kEnglish).*text, {value})),
      text_(text),
      value_(std::move(value)) {}

std::string FrontendTextError::told_in(Language language) const {
  return filled(frontend_texts(language).*text_, {value_});
}

}  // namespace platform
