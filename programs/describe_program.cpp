// Writes what is said of a program outside its screen, taken from the program list
// (programs/program_list.h) and each language's table (ConsoleTexts), as a CMake script of `set`
// commands with which cmake/fill_template.cmake fills the templates of the manual pages, the
// desktop entry, the metainfo and the web page at build time: so no name or description of a
// program is written anywhere but in the tables. Usage: describe_program PROGRAM OUTPUT_FILE, or
// describe_program --site OUTPUT_FILE for the web site's index and manifests (below).
//
// For each language of platform::kLanguages, CODE its code in capitals: NAME_CODE, SUMMARY_CODE
// (as --help says it), COMMENT_CODE, DESCRIPTION_CODE, EXAMPLE_CODE; and PROGRAM,
// PROGRAM_UPPER, CATEGORIES, EXAMPLE_KEYS, KEYPAD, SEE_ALSO (the other programs, as the manual
// page's lines), and DESKTOP_NAME, DESKTOP_GENERIC_NAME, DESKTOP_COMMENT, DESKTOP_KEYWORDS,
// METAINFO_NAME and METAINFO_SUMMARY (their lines in every language).
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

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

// The languages, the one of the untranslated entries of desktop files and metainfo first.
std::vector<platform::Language> languages_untranslated_first() {
  std::vector<platform::Language> order = {platform::kLanguageOfOtherLocales};
  for (std::size_t i = 0; i < platform::kLanguages.size(); ++i)
    if (static_cast<platform::Language>(i) != platform::kLanguageOfOtherLocales)
      order.push_back(static_cast<platform::Language>(i));
  return order;
}

std::string xml_escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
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
    set("EXAMPLE_" + code, texts.example);
  }

  // The desktop entry's and the metainfo's lines in every language, so that their templates name
  // none: "Name=...", "Name[ru]=...", and "<name>...</name>", "<name xml:lang=\"ru\">...</name>".
  const auto desktop = [&](std::string_view key, auto text_in) {
    std::string lines;
    for (platform::Language language : languages_untranslated_first()) {
      if (!lines.empty()) lines += "\n";
      lines += key;
      if (language != platform::kLanguageOfOtherLocales)
        lines += "[" + std::string(platform::entry_of(language).code) + "]";
      lines += "=" + text_in(language);
    }
    return lines;
  };
  const auto metainfo = [&](std::string_view element, auto text_in) {
    std::string lines;
    for (platform::Language language : languages_untranslated_first()) {
      if (!lines.empty()) lines += "\n  ";
      lines += "<" + std::string(element);
      if (language != platform::kLanguageOfOtherLocales)
        lines += " xml:lang=\"" + std::string(platform::entry_of(language).code) + "\"";
      lines += ">" + xml_escaped(text_in(language)) + "</" + std::string(element) + ">";
    }
    return lines;
  };
  const auto name = [&](platform::Language l) { return std::string(program.console_in(l).name); };
  const auto comment = [&](platform::Language l) {
    return std::string(program.console_in(l).comment);
  };
  set("DESKTOP_NAME", desktop("Name", name));
  set("DESKTOP_GENERIC_NAME", desktop("GenericName", [](platform::Language l) {
        return std::string(programs::TextsIn(l).course.generic_name);
      }));
  set("DESKTOP_COMMENT", desktop("Comment", comment));
  set("DESKTOP_KEYWORDS", desktop("Keywords", [&](platform::Language l) {
        return std::string(programs::TextsIn(l).course.keywords) +
               std::string(program.console_in(l).keywords);
      }));
  set("METAINFO_NAME", metainfo("name", name));
  set("METAINFO_SUMMARY", metainfo("summary", comment));
  return out;
}

// What the web site's own pages say of every program, for its index and its manifests: for each
// program P and language CODE, P_NAME_CODE and P_COMMENT_CODE.
std::string site_description() {
  std::string out;
  for (const programs::ProgramDescriptor* program : programs::kProgramList)
    for (std::size_t i = 0; i < platform::kLanguages.size(); ++i) {
      const programs::ConsoleTexts& texts = program->console_in(static_cast<platform::Language>(i));
      const std::string prefix = std::string(program->name()) + "_";
      const std::string code = upper_ascii(platform::kLanguages[i].code);
      out += "set(" + prefix + "NAME_" + code + " " + quoted(texts.name) + ")\n";
      out += "set(" + prefix + "COMMENT_" + code + " " + quoted(texts.comment) + ")\n";
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: describe_program PROGRAM|--site OUTPUT_FILE\n");
    return 2;
  }
  const std::string_view what = argv[1];
  const programs::ProgramDescriptor* program = programs::find_program(what);
  if (program == nullptr && what != "--site") {
    std::fprintf(stderr, "describe_program: unknown program '%s'\n", argv[1]);
    return 2;
  }
  try {
    platform::write_whole_file(argv[2], program ? description_of(*program) : site_description());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "describe_program: %s\n", error.what());
    return 1;
  }
  return 0;
}
