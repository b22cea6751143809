/*
 * Builds a time-stamped name, tries numbered variants of it until one can be written as a new
 * file, and turns failures into outcomes. save_into_directory calls save_new_file, which asks
 * saved_file_name for each candidate. The time is converted once, so the candidates differ only in
 * their number.
 */
#include "platform/saved_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/frontend_text_error.h"
#include "platform/whole_file.h"

namespace platform {

namespace {

constexpr int kMaxNumber = 1000;

// Every name of one second is taken.
struct NamesTaken : FrontendTextError {
  // A type of its own lets save_into_directory tell this case from an unknown local time, thrown
  // as the plain base type.
  NamesTaken(std::string_view stem, const std::filesystem::path& directory)
      : FrontendTextError(&FrontendTexts::too_many_files,
                          std::vector<std::string>{std::string(stem), directory.string()}) {}
};

}  // namespace

std::string saved_file_name(std::string_view stem, const std::tm& time, int number,
                            std::string_view extension) {
  char stamp[32];
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 give 202612.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", time.tm_year + 1900,
                time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  std::string name(stem);
  name += '-';
  name += stamp;
  // Number 1 adds nothing, so the plain name is the first one tried.
  if (number > 1) name += '-' + std::to_string(number);
  name += '.';
  name += extension;
  return name;
}

std::string save_new_file(const std::string& directory, std::string_view stem,
                          std::string_view extension, std::string_view bytes, std::time_t now) {
  std::tm local{};
  if (!localtime_r(&now, &local)) throw FrontendTextError(&FrontendTexts::local_time_unknown);
  const std::filesystem::path dir = directory.empty() ? "." : directory;
  for (int number = 1; number <= kMaxNumber; ++number) {
    const std::filesystem::path path = dir / saved_file_name(stem, local, number, extension);
    // A false answer moves on to the next number; an exception ends the search at once.
    if (write_new_whole_file(path, bytes)) return path.string();
  }
  throw NamesTaken(stem, dir);
}

SavedFile save_into_directory(const std::string& directory, std::string_view stem,
                              std::string_view extension, std::string_view bytes, std::time_t now) {
  SavedFile saved;
  try {
    // The caller gets the name without its directory.
    saved.name =
        std::filesystem::path(save_new_file(directory, stem, extension, bytes, now)).filename();
    saved.outcome = SavedFile::Outcome::kWritten;
  } catch (const FileWriteError& error) {
    // Kept in each case, since the outcome is coarser: EACCES and EROFS both become kNotAllowed.
    saved.detail = error.what();
    switch (error.error()) {
      case EACCES:
      case EPERM:
      case EROFS:
        saved.outcome = SavedFile::Outcome::kNotAllowed;
        break;
      case ENOSPC:
      case EDQUOT:
      case EFBIG:
        saved.outcome = SavedFile::Outcome::kNoSpace;
        break;
      default:
        saved.outcome = SavedFile::Outcome::kFailed;
    }
  } catch (const NamesTaken& error) {
    saved.outcome = SavedFile::Outcome::kTooMany;
    saved.detail = error.what();
  } catch (const std::exception& error) {
    saved.outcome = SavedFile::Outcome::kFailed;
    saved.detail = error.what();
  }
  return saved;
}

}  // namespace platform
