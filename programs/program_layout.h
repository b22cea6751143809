// What a program's table holds alike in every language: where its help and about windows stand
// and how they look, the numeric field's limits and the check dialog's values. Each language's
// table adds its texts to them.
#pragma once

#include <span>
#include <string_view>

#include "platform/cp866.h"
#include "shell/program_table.h"
#include "toolkit/menu.h"

namespace programs::layout {

using namespace platform::literals;

inline constexpr int kHelpAttr = toolkit::COLORATTR(0, 3);
inline constexpr shell::InfoWindow kAbout{
    .row = 5, .col = 11, .rows = 17, .cols = 59, .attr = toolkit::COLORATTR(15, 2), .frame = 1};

namespace signal_synthesis {
inline constexpr shell::InfoWindow kHelpMain{
    .row = 5, .col = 4, .rows = 15, .cols = 70, .attr = kHelpAttr, .frame = 2};
inline constexpr shell::InfoWindow kHelpInput{
    .row = 11, .col = 5, .rows = 13, .cols = 71, .attr = kHelpAttr, .frame = 2};
inline constexpr shell::InfoWindow kHelpResults{
    .row = 13, .col = 6, .rows = 5, .cols = 66, .attr = kHelpAttr, .frame = 2};
inline constexpr shell::InfoWindow kHelpCalc{
    .row = 6, .col = 4, .rows = 15, .cols = 73, .attr = kHelpAttr, .frame = 2};
inline constexpr shell::FieldConstants kField{.MaxLen = 6, .FieldLimit = 400, .FieldMark = "▄"_cp};
inline constexpr shell::CheckDialogParameters kCheck{.number_window_width = 26,
                                                     .number_column = 12,
                                                     .round_down = true,
                                                     .first_item = 0,
                                                     .last_item = 10};
}  // namespace signal_synthesis

namespace transient_analysis {
inline constexpr shell::InfoWindow kHelpMain{
    .row = 5, .col = 4, .rows = 17, .cols = 70, .attr = kHelpAttr, .frame = 2};
inline constexpr shell::InfoWindow kHelpInput{
    .row = 11, .col = 5, .rows = 12, .cols = 71, .attr = kHelpAttr, .frame = 2};
inline constexpr shell::InfoWindow kHelpResults{
    .row = 11, .col = 6, .rows = 8, .cols = 66, .attr = kHelpAttr, .frame = 2};
inline constexpr shell::FieldConstants kField{
    .MaxLen = 12, .FieldLimit = 999999, .FieldMark = "▄  "_cp};
inline constexpr shell::CheckDialogParameters kCheck{.number_window_width = 28,
                                                     .number_column = 15,
                                                     .round_down = false,
                                                     .first_item = 1,
                                                     .last_item = 9};
}  // namespace transient_analysis

// A window with its title (empty: none) and its lines.
constexpr shell::InfoWindow WithTexts(shell::InfoWindow window, std::string_view title,
                                      std::span<const shell::WindowLine> lines) {
  window.title = title;
  window.lines = lines;
  return window;
}
// The field with the messages of its two refusals.
constexpr shell::FieldConstants WithMessages(shell::FieldConstants field,
                                             std::string_view limit_message,
                                             std::string_view sign_message) {
  field.limit_message = limit_message;
  field.sign_message = sign_message;
  return field;
}
// The dialog with the second line of its number window.
constexpr shell::CheckDialogParameters WithPrompt(shell::CheckDialogParameters check,
                                                  std::string_view second_prompt) {
  check.second_prompt = second_prompt;
  return check;
}

}  // namespace programs::layout
