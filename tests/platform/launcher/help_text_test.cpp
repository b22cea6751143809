// The layout of --help: wherever a line ends, a figure stays with its unit and the figures of a
// size stay together, in both languages and at any width.
#include "platform/launcher/help_text.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "programs/program_list.h"

namespace {

using platform::Language;

// The text as one line: every line break, with the indentation after it, read as one blank.
std::string joined(const std::string& text) {
  return std::regex_replace(text, std::regex("\n *"), " ");
}

// Every "640 x 400", "80 × 25", "2 s", "220 Гц" of `text`.
std::vector<std::string> figure_groups(const std::string& text) {
  static const std::regex kGroup("[0-9]+ (x|×) [0-9]+|[0-9]+ (s|Hz|с|Гц)(?=[ ,.;)]|$)");
  std::vector<std::string> groups;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kGroup);
       it != std::sregex_iterator(); ++it)
    groups.push_back(it->str());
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
