// The program list: the one CMake builds for is the C++ one, and each program has in every language
// what the installation says of it.
#include "programs/program_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/language.h"

namespace {

// The names are joined in list order and compared as one string, so the CMake list has to agree in
// spelling, in order and in its single spaces, not just in which programs it holds.
TEST(ProgramList, CMakeBuildsForTheProgramsOfTheList) {
  std::string names;
  for (const programs::ProgramDescriptor* program : programs::kProgramList)
    names += (names.empty() ? "" : " ") + std::string(program->name());
  EXPECT_EQ(names, CMAKE_PROGRAMS);
}

TEST(ProgramList, EachProgramIsDescribedInEveryLanguageInWordsOfItsOwn) {
  // The position in kLanguages is cast to the enum, so the texts checked and the language code in
  // the trace agree only while both keep the same order.
  for (std::size_t i = 0; i < platform::kLanguages.size(); ++i) {
    const auto language = static_cast<platform::Language>(i);
    // Fresh sets for each language: two programs may not share a text within one language, while a
    // name may be the same in several languages.
    std::set<std::string_view> names, summaries, descriptions;
    for (const programs::ProgramDescriptor* program : programs::kProgramList) {
      SCOPED_TRACE(std::string(program->name()) + " in " +
                   std::string(platform::kLanguages[i].code));
      const programs::ConsoleTexts& texts = program->console_in(language);
      for (std::string_view text : {texts.window_title, texts.summary, texts.name, texts.comment,
                                    texts.description, texts.keywords, texts.example})
        EXPECT_FALSE(text.empty());
      EXPECT_TRUE(texts.keywords.ends_with(';')) << texts.keywords;
      EXPECT_TRUE(texts.example.ends_with(':')) << texts.example;
      // insert() gives false in second when an earlier program already brought the same text.
      EXPECT_TRUE(names.insert(texts.name).second);
      EXPECT_TRUE(summaries.insert(texts.summary).second);
      EXPECT_TRUE(descriptions.insert(texts.description).second);
    }
  }
  for (const programs::ProgramDescriptor* program : programs::kProgramList) {
    EXPECT_FALSE(program->categories.empty());
    EXPECT_FALSE(program->example_keys.empty());
    EXPECT_FALSE(program->keypad.empty());
  }
}

}  // namespace
