// The checks that prove at compile time that every text of a language fits its place: they hold
// for both tables and refuse a table with one text too long for its window, field or line.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string_view>

#include "programs/program_texts.h"

namespace {

using programs::kEnglishTexts;
using programs::kRussianTexts;

// 81 characters, one more than a screen line.
constexpr std::string_view k81 =
    ".................................................................................";

// The runtime twin of the compile-time checks, and the ground for the refusals below: since the
// unchanged English table passes here, a refusal after one change can only come from that change.
TEST(TextFit, BothTablesFit) {
  for (const programs::LanguageTexts* texts : {&kRussianTexts, &kEnglishTexts}) {
    // The texts that both programs share in form go through the shell's own check; the screens of
    // each program have a check in their own namespace, so a program passes only when both accept
    // it.
    EXPECT_TRUE(shell::FitsScreens(texts->signal_synthesis.shell));
    EXPECT_TRUE(shell::FitsScreens(texts->transient_analysis.shell));
    EXPECT_TRUE(synthesis::FitsScreens(texts->signal_synthesis.screens));
    EXPECT_TRUE(transient::FitsScreens(texts->transient_analysis.screens));
  }
}

TEST(TextFit, ATextTooLongForItsPlaceIsRefused) {
  // substr cuts silently at the end of its string, so with a shorter k81 a case could ask for 67
  // characters and get fewer, and would then test a text that fits.
  ASSERT_EQ(k81.size(), 81u);
  // The text starts at window column 3, so its 67 characters end at column 69. It is the start
  // column plus the length that has to be refused, not the length alone.
  const std::array<shell::WindowLine, 1> wide_line = {{{2, 3, k81.substr(0, 67)}}};
  // One short centred character cannot be too wide, so here the row alone must cause the refusal.
  const std::array<shell::WindowLine, 1> low_line = {{{15, shell::kCentred, "x"}}};
  // Every generic lambda has a type of its own, and two of them capture the lines above;
  // std::function gives them one type that fits in an array.
  const struct {
    const char* what;
    std::function<void(shell::ProgramTable&)> change;
  } shell_cases[] = {
      {"title", [](auto& t) { t.title = k81.substr(0, 55); }},
      {"help key", [](auto& t) { t.texts.help_key = k81.substr(0, 14); }},
      {"main menu title", [](auto& t) { t.texts.main_menu_title = k81.substr(0, 41); }},
      {"check item", [](auto& t) { t.texts.check_items[2] = k81.substr(0, 25); }},
      {"number prompt", [](auto& t) { t.texts.number_prompt = k81.substr(0, 25); }},
      {"no data", [](auto& t) { t.texts.no_data = k81.substr(0, 27); }},
      {"limit message", [](auto& t) { t.field.limit_message = k81.substr(0, 62); }},
      {"sign message", [](auto& t) { t.field.sign_message = k81.substr(0, 67); }},
      {"credit line", [](auto& t) { t.credit_line = k81; }},
      {"help line past the frame", [&](auto& t) { t.help_main.lines = wide_line; }},
      {"help line on the bottom frame", [&](auto& t) { t.help_main.lines = low_line; }},
      {"help title", [](auto& t) { t.help_results.title = k81.substr(0, 65); }},
      {"help window's bottom texts", [](auto& t) { t.texts.about_key_title = k81.substr(0, 56); }},
  };
  for (const auto& c : shell_cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy on every pass keeps the overlong text of one case from causing the refusal of
    // the next.
    shell::ProgramTable table = kEnglishTexts.signal_synthesis.shell;
    c.change(table);
    EXPECT_FALSE(shell::FitsScreens(table));
  }

  // A case may change one element inside an array, such as legend[10], so a check that looks only
  // at the first entries would fail here.
  const struct {
    const char* what;
    std::function<void(synthesis::SynthesisTexts&)> change;
  } synthesis_cases[] = {
      {"table head", [](auto& t) { t.spectrum.amplitude_head = k81.substr(0, 12); }},
      {"constant component", [](auto& t) { t.spectrum.const_component_label = k81.substr(0, 26); }},
      {"calculator label", [](auto& t) { t.calculator.operation_label = k81.substr(0, 10); }},
      {"legend line", [](auto& t) { t.calculator.legend[10] = k81.substr(0, 42); }},
      {"overflow", [](auto& t) { t.calculator.overflow = k81.substr(0, 24); }},
      {"angle head", [](auto& t) { t.angle_head = k81.substr(0, 3); }},
      {"mean label", [](auto& t) { t.mean_label = k81.substr(0, 11); }},
  };
  for (const auto& c : synthesis_cases) {
    SCOPED_TRACE(c.what);
    synthesis::SynthesisTexts texts = kEnglishTexts.signal_synthesis.screens;
    c.change(texts);
    // The trace set above names the text that was wrongly accepted; the expression alone reads the
    // same for all cases.
    EXPECT_FALSE(synthesis::FitsScreens(texts));
  }

  const struct {
    const char* what;
    std::function<void(transient::TransientTexts&)> change;
  } transient_cases[] = {
      {"duration label", [](auto& t) { t.duration_label = k81.substr(0, 45); }},
      {"voltage label", [](auto& t) { t.voltage_label = k81.substr(0, 21); }},
      {"time head", [](auto& t) { t.time_head = k81.substr(0, 7); }},
      {"out of range", [](auto& t) { t.out_of_range_line = k81.substr(0, 58); }},
  };
  for (const auto& c : transient_cases) {
    SCOPED_TRACE(c.what);
    transient::TransientTexts texts = kEnglishTexts.transient_analysis.screens;
    c.change(texts);
    EXPECT_FALSE(transient::FitsScreens(texts));
  }
}

}  // namespace

namespace {

// What the English screens share with the Russian beyond fitting: the phase row's head leaves a
// blank before the frame line, and the two paging lines of the results help, centred each, are
// as long as each other so that they line up.
TEST(TextFit, EnglishLinesUpAsTheRussianDoes) {
  for (const programs::LanguageTexts* texts : {&kRussianTexts, &kEnglishTexts}) {
    EXPECT_TRUE(texts->signal_synthesis.screens.spectrum.phase_head.ends_with(' '))
        << texts->signal_synthesis.screens.spectrum.phase_head;
    const auto lines = texts->transient_analysis.shell.help_results.lines;
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1].text.size(), lines[2].text.size());
  }
}

}  // namespace
