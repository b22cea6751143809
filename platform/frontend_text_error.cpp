/*
 * Makes an error's message in English at once and keeps which table text it came from and the
 * values, so that told_in can fill the same text from another language's table.
 */
#include "platform/frontend_text_error.h"

#include <utility>

namespace platform {

namespace {

std::string filled_with(std::string_view text, const std::vector<std::string>& values) {
  const std::vector<std::string_view> views(values.begin(), values.end());
  return filled(text, views);
}

}  // namespace

FrontendTextError::FrontendTextError(std::string_view FrontendTexts::*text, std::string value)
    : FrontendTextError(text, std::vector<std::string>{std::move(value)}) {}

// The base is built before the members, so the English message reads `values` before they are
// moved into values_.
FrontendTextError::FrontendTextError(std::string_view FrontendTexts::*text,
                                     std::vector<std::string> values)
    : PersonError(Kind::kRun, filled_with(frontend_texts(Language::kEnglish).*text, values)),
      text_(text),
      values_(std::move(values)) {}

std::string FrontendTextError::told_in(Language language) const {
  return filled_with(frontend_texts(language).*text_, values_);
}

}  // namespace platform
