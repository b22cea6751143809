// Writes what is said of a program outside its screen, taken from the program list
// (programs/program_list.h) and each language's table (ConsoleTexts), as a CMake script of `set`
// commands with which cmake/fill_template.cmake fills the templates of the manual pages, the
// desktop entry, the metainfo and the web page at build time: so no name or description of a
// program is written anywhere but in the tables. Usage: describe_program PROGRAM OUTPUT_FILE.
//
// For each language of platform::kLanguages, CODE its code in capitals: NAME_CODE, SUMMARY_CODE
// (as --help says it), COMMENT_CODE, DESCRIPTION_CODE, KEYWORDS_CODE, EXAMPLE_CODE; and PROGRAM,
// PROGRAM_UPPER, CATEGORIES, EXAMPLE_KEYS, KEYPAD and SEE_ALSO (the other programs, as the
// manual page's lines).
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "platform/language.h"
#include "platform/whole_file.h"
#include "programs/program_list.h"
#include "programs/program_texts.h"

namespace {

// `text` as a quoted argument of CMake.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"' || c == '$') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string upper_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string description_of(const programs::ProgramDescriptor& program) {
  std::string out;
  const auto set = [&](std::string_view name, std::string_view value) {
    out += "set(" + std::string(name) + " " + quoted(value) + ")\n";
  };
  set("PROGRAM", program.name());
  set("PROGRAM_UPPER", upper_ascii(program.name()));
  set("CATEGORIES", program.categories);
  set("EXAMPLE_KEYS", program.example_keys);
  set("KEYPAD", program.keypad);
  std::string see_also;
  for (const programs::ProgramDescriptor* other : programs::kProgramList) {
    if (other == &program) continue;
    if (!see_also.empty()) see_also += ",\n";
    see_also += ".BR " + std::string(other->name()) + " (1)";
  }
  set("SEE_ALSO", see_also);
  for (std::size_t i = 0; i < platform::kLanguages.size(); ++i) {
    const auto language = static_cast<platform::Language>(i);
    const std::string code = upper_ascii(platform::kLanguages[i].code);
    const programs::ConsoleTexts& texts = program.console_in(language);
    set("NAME_" + code, texts.name);
    set("SUMMARY_" + code, texts.summary);
    set("COMMENT_" + code, texts.comment);
    set("DESCRIPTION_" + code, texts.description);
    set("KEYWORDS_" + code, texts.keywords);
    set("EXAMPLE_" + code, texts.example);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: describe_program PROGRAM OUTPUT_FILE\n");
    return 2;
  }
  const programs::ProgramDescriptor* program = programs::find_program(argv[1]);
  if (program == nullptr) {
    std::fprintf(stderr, "describe_program: unknown program '%s'\n", argv[1]);
    return 2;
  }
  try {
    platform::write_whole_file(argv[2], description_of(*program));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "describe_program: %s\n", error.what());
    return 1;
  }
  return 0;
}
