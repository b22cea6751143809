// A language's table: every text a person sees in the two programs, and nothing else. Where each
// text stands is the same in every language (programs/program_layout.h); the table gives a text
// for each place, in the order of the layout's places, and programs/assembled_texts.h puts them
// together and proves at compile time that each one fits. Screen texts are CP866 (`_cp`),
// console texts UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "programs/program_layout.h"
#include "shell/data_file.h"
#include "shell/program_table.h"
#include "synthesis/samples_file.h"
#include "synthesis/spectrum_file.h"
#include "synthesis/synthesis_texts.h"
#include "transient/circuit_file.h"
#include "transient/netlist.h"
#include "transient/transient_texts.h"

namespace programs {

// What is said of the program outside its screen (UTF-8, not CP866): the title of its window, its
// one line in --help and the lines of its batch mode there; and, for the installation and the web
// page (desktop entry, metainfo, manual page, page title, made from them at build time by
// packaging/describe_program.cpp), its name in menus, the line beside it there and atop its web
// page, a paragraph on what it does, search words and what the manual page's example does.
struct ConsoleTexts {
  std::string_view window_title;
  std::string_view summary;  // also the manual page's NAME line
  std::string_view batch_help;
  std::string_view name;
  std::string_view comment;
  std::string_view description;
  std::string_view keywords;  // each followed by ";"
  std::string_view example;   // ends with ":", the example's command follows
};

// A help window's texts: the title in its top frame and a line for each of its places.
template <std::size_t kLines>
struct HelpTexts {
  std::string_view title;
  std::array<std::string_view, kLines> lines;
};

// The texts of a program's shell table, its Layout (programs/program_layout.h) giving the rest.
template <class Layout>
struct ShellTableTexts {
  std::array<std::string_view, Layout::kMenuItems> menu_items;
  std::string_view title;  // row 1 between the two key texts
  std::array<std::string_view, Layout::kStatusModes.size()> status_texts;  // one a mode
  std::string_view limit_message;  // the numeric field's two refusals
  std::string_view sign_message;
  std::string_view check_prompt;  // the second line of the check dialog's number window
  std::array<std::string_view, layout::kAboutPlaces.size()> about;
  HelpTexts<Layout::kHelpMainPlaces.size()> help_main;
  HelpTexts<Layout::kHelpInputPlaces.size()> help_input;
  HelpTexts<Layout::kHelpResultsPlaces.size()> help_results;
  HelpTexts<Layout::kHelpCalcPlaces.size()> help_calc{};    // none without a calculator
  HelpTexts<Layout::kHelpGraphPlaces.size()> help_graph{};  // none without keys on the graph
  std::string_view credit_line;
};

struct SignalSynthesisTable {
  ShellTableTexts<layout::SignalSynthesis> shell;
  synthesis::SynthesisTexts screens;
  ConsoleTexts console;
  // The batch run's data file; the rules every data file shares are the table's data_file.
  synthesis::SpectrumFileTexts spectrum_file;
  synthesis::SamplesFileTexts samples_file;  // the samples the batch run analyses
};

struct TransientAnalysisTable {
  ShellTableTexts<layout::TransientAnalysis> shell;
  transient::TransientTexts screens;
  ConsoleTexts console;
  transient::CircuitFileTexts circuit_file;  // likewise
  transient::NetlistTexts netlist_file;      // likewise: a SPICE netlist of the circuit
};

// What the installation says of both programs alike (UTF-8): the kind of program a desktop's menu
// names beside each one's name, and the search words of the course's own.
struct CourseTexts {
  std::string_view generic_name;
  std::string_view keywords;  // each followed by ";"
};

struct TextTable {
  shell::ShellTexts shell;         // what the shell writes alike in both programs
  shell::DataFileTexts data_file;  // the rules every data file shares; the language is set
                                   // where the table is assembled
  SignalSynthesisTable signal_synthesis;
  TransientAnalysisTable transient_analysis;
  CourseTexts course;
};

}  // namespace programs
