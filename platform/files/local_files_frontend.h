// A front end on the person's own computer (headless, terminal, window): the files the program
// hands out are written into the current directory, whole or not at all and never over a file
// that is there (saved_file.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/frontend.h"

namespace platform {

class LocalFilesFrontend : public Frontend {
 public:
  // `directory` takes the place of the current one when it is not empty (tests).
  explicit LocalFilesFrontend(std::string directory = "") : directory_(std::move(directory)) {}

  SavedFile save_file(std::string_view stem, std::string_view extension,
                      std::string_view bytes) override;
  SavedFile save_screen_picture(std::string_view stem, const Adapter& adapter) override;

 private:
  std::string directory_;
};

}  // namespace platform
