// A language's table put together with the layout: each text at its place, in the tables the shell
// and the screens take, and the proof at compile time that every text fits. Included by the
// table of each language, which ends with its assembly.
#pragma once

#include "platform/language.h"
#include "programs/program_layout.h"
#include "programs/program_texts.h"
#include "programs/text_table.h"

namespace programs {

// A table that leaves out the last texts of an array leaves them empty: each place has its text.
template <std::size_t N>
constexpr bool EveryTextGiven(const std::array<std::string_view, N>& texts) {
  for (std::string_view text : texts)
    if (text.empty()) return false;
  return true;
}

// The shell table of a program of `kLanguageTable` (`kProgram`: &TextTable::signal_synthesis ...),
// its texts at the places of its Layout. The lines of its windows are members so that the table's
// spans point at them for good. (The table and the member, not the program's texts themselves, are
// the arguments: a subobject is not a template argument for every compiler yet.)
template <class Layout, const TextTable& kLanguageTable, auto kProgram>
struct AssembledShellTable {
  static constexpr const ShellTableTexts<Layout>& kTexts = (kLanguageTable.*kProgram).shell;
  static constexpr const shell::ShellTexts& kShared = kLanguageTable.shell;
  static constexpr auto kStatusTexts =
      layout::StatusTexts(Layout::kStatusModes, kTexts.status_texts);
  static constexpr auto kAboutLines = layout::Lines(layout::kAboutPlaces, kTexts.about);
  static constexpr auto kHelpMainLines =
      layout::Lines(Layout::kHelpMainPlaces, kTexts.help_main.lines);
  static constexpr auto kHelpInputLines =
      layout::Lines(Layout::kHelpInputPlaces, kTexts.help_input.lines);
  static constexpr auto kHelpResultsLines =
      layout::Lines(Layout::kHelpResultsPlaces, kTexts.help_results.lines);
  static constexpr auto kHelpCalcLines =
      layout::Lines(Layout::kHelpCalcPlaces, kTexts.help_calc.lines);
  static constexpr auto kHelpGraphLines =
      layout::Lines(Layout::kHelpGraphPlaces, kTexts.help_graph.lines);

  static constexpr shell::ProgramTable kTable{
      .menu_items = kTexts.menu_items,
      .title = kTexts.title,
      .status_texts = kStatusTexts,
      .field = layout::WithMessages(Layout::kField, kTexts.limit_message, kTexts.sign_message),
      .check = layout::WithPrompt(Layout::kCheck, kTexts.check_prompt),
      .about = layout::WithTexts(layout::kAbout, {}, kAboutLines),
      .help_main = layout::WithTexts(Layout::kHelpMain, kTexts.help_main.title, kHelpMainLines),
      .help_input = layout::WithTexts(Layout::kHelpInput, kTexts.help_input.title, kHelpInputLines),
      .help_results =
          layout::WithTexts(Layout::kHelpResults, kTexts.help_results.title, kHelpResultsLines),
      .help_calc = layout::WithTexts(Layout::kHelpCalc, kTexts.help_calc.title, kHelpCalcLines),
      .help_graph = layout::WithTexts(Layout::kHelpGraph, kTexts.help_graph.title, kHelpGraphLines),
      .credit_line = kTexts.credit_line,
      .texts = kShared,
  };
  static_assert(shell::FitsScreens(kTable));
  static_assert(EveryTextGiven(kTexts.menu_items) && EveryTextGiven(kTexts.status_texts) &&
                    EveryTextGiven(kTexts.about) && EveryTextGiven(kTexts.help_main.lines) &&
                    EveryTextGiven(kTexts.help_input.lines) &&
                    EveryTextGiven(kTexts.help_results.lines) &&
                    EveryTextGiven(kTexts.help_calc.lines),
                "a place of the layout without its text");
};

// Every text of a language's table at its place; `kLanguage` is the table's own.
template <const TextTable& kTable, platform::Language kLanguage>
struct AssembledTexts {
  static constexpr shell::DataFileTexts kDataFile = [] {
    shell::DataFileTexts texts = kTable.data_file;
    texts.language = kLanguage;
    return texts;
  }();
  template <typename FileTexts>
  static constexpr FileTexts WithDataFile(FileTexts texts) {
    texts.file = kDataFile;
    return texts;
  }

  static constexpr LanguageTexts kTexts{
      .signal_synthesis =
          {
              .shell = AssembledShellTable<layout::SignalSynthesis, kTable,
                                           &TextTable::signal_synthesis>::kTable,
              .screens = kTable.signal_synthesis.screens,
              .console = kTable.signal_synthesis.console,
              .spectrum_file = WithDataFile(kTable.signal_synthesis.spectrum_file),
              .samples_file = WithDataFile(kTable.signal_synthesis.samples_file),
          },
      .transient_analysis =
          {
              .shell = AssembledShellTable<layout::TransientAnalysis, kTable,
                                           &TextTable::transient_analysis>::kTable,
              .screens = kTable.transient_analysis.screens,
              .console = kTable.transient_analysis.console,
              .circuit_file = WithDataFile(kTable.transient_analysis.circuit_file),
              .netlist_file = WithDataFile(kTable.transient_analysis.netlist_file),
          },
      .course = kTable.course,
  };
  static_assert(synthesis::FitsScreens(kTexts.signal_synthesis.screens));
  static_assert(transient::FitsScreens(kTexts.transient_analysis.screens));
};

}  // namespace programs
