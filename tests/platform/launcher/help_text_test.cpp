// The layout of --help: wherever a line ends, a figure stays with its unit and the figures of a
// size stay together, in both languages and at any width.
#include "platform/launcher/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "programs/program_list.h"

namespace {

using platform::Language;

// The text as one line: every line break, with the indentation after it, read as one blank.
std::string joined(const std::string& text) {
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\n') {
      line += text[at];
      continue;
    }
    line += ' ';
    while (at + 1 < text.size() && text[at + 1] == ' ') ++at;
  }
  return line;
}

bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}

// The end of the digits from `at` (`at` itself where there are none).
std::size_t digits_end(const std::string& text, std::size_t at) {
  while (at < text.size() && is_digit(text[at])) ++at;
  return at;
}

// Where `text` has `part` at `at`, the end of it; else npos.
std::size_t after(const std::string& text, std::size_t at, std::string_view part) {
  return text.compare(at, part.size(), part) == 0 ? at + part.size() : std::string::npos;
}

// Every "640 x 400", "80 × 25", "2 s", "220 Гц" of `text`: figures, then " x " or " × " and
// figures, or a blank and a unit that the text's end or a blank or a mark follows.
std::vector<std::string> figure_groups(const std::string& text) {
  std::vector<std::string> groups;
  std::size_t at = 0;
  while (at < text.size()) {
    if (!is_digit(text[at])) {
      ++at;
      continue;
    }
    const std::size_t figures = digits_end(text, at);
    std::size_t end = std::string::npos;
    for (std::string_view times : {" x ", " × "}) {
      const std::size_t second = after(text, figures, times);
      if (second != std::string::npos && digits_end(text, second) > second)
        end = digits_end(text, second);
    }
    for (std::string_view unit : {" s", " Hz", " с", " Гц"}) {
      const std::size_t unit_end = after(text, figures, unit);
      if (end == std::string::npos && unit_end != std::string::npos &&
          (unit_end == text.size() ||
           std::string_view(" ,.;)").find(text[unit_end]) != std::string_view::npos))
        end = unit_end;
    }
    if (end == std::string::npos) {
      at = figures;
      continue;
    }
    groups.push_back(text.substr(at, end - at));
    at = end;
  }
  return groups;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// Each group of `laid_out`, read as one line, stands whole on one of its lines.
void ExpectNoGroupSplit(const std::string& laid_out) {
  const std::string one_line = joined(laid_out);
  for (const std::string& group : figure_groups(one_line))
    EXPECT_EQ(occurrences(laid_out, group), occurrences(one_line, group))
        << "\"" << group << "\" is split:\n"
        << laid_out;
}

constexpr std::size_t kWidths[] = {40, 48, 56, 64, 72, 79, 80};

TEST(HelpText, NoLineEndsInsideAFigureGroupAtAnyWidth) {
  for (const programs::ProgramDescriptor* program : programs::kProgramList) {
    for (Language language : {Language::kRussian, Language::kEnglish}) {
      const std::string written = joined(platform::help_text(program->info, language, 10000));
      // The helps name pictures by their size and the sound by its length and pitch.
      ASSERT_GE(figure_groups(written).size(), 2u) << written;
      for (std::size_t width : kWidths) {
        SCOPED_TRACE(std::string(program->name()) + " " +
                     std::string(platform::entry_of(language).code) + " width " +
                     std::to_string(width));
        const std::string help = platform::help_text(program->info, language, width);
        ExpectNoGroupSplit(help);
        EXPECT_EQ(figure_groups(joined(help)), figure_groups(written));
      }
    }
  }
}

TEST(HelpText, AGroupGoesWholeToTheNextLine) {
  const std::string text =
      "A sound of 2 s at 220 Hz, a picture of 640 x 480 (or 720 x 400) and a screen of 80 × 25;"
      " звук 2 с, 220 Гц.";
  for (std::size_t width = 12; width <= 60; ++width) {
    SCOPED_TRACE(width);
    const std::string laid_out = platform::fitted_to_width(text, "program", width);
    ExpectNoGroupSplit(laid_out);
    EXPECT_EQ(joined(laid_out), text);
  }
}

}  // namespace
