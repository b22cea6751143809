// A failure of a front end or of a picture whose line is one of the front ends' table
// (frontend_texts.h): made in English, as the system's own words are, and told anew in the run's
// language where the launcher or the run of a program tells it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend_texts.h"
#include "platform/person_error.h"

namespace platform {

class FrontendTextError : public PersonError {
 public:
  // `value` stands for "{1}" in the text: words the system gave, kept as they are.
  explicit FrontendTextError(std::string_view FrontendTexts::*text, std::string value = {});
  // `values` stand for "{1}", "{2}" ... in the text.
  FrontendTextError(std::string_view FrontendTexts::*text, std::vector<std::string> values);

  std::string told_in(Language language) const override;

 private:
  std::string_view FrontendTexts::*text_;
  std::vector<std::string> values_;
};

}  // namespace platform
