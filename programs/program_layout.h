// What a program's table holds alike in every language: where its help and about windows stand
// and how they look, where each of their lines stands, the modes of the status line, the numeric
// field's limits and the check dialog's values. A language's table (programs/text_table.h) holds
// only the texts; programs/assembled_texts.h puts each at its place.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/cp866.h"
#include "shell/program_table.h"
#include "toolkit/menu.h"

namespace programs::layout {

using namespace platform::literals;
using shell::kCentred;

// Where a line of a help or about window stands: its window row, and its window column or
// kCentred.
struct LinePlace {
  int row;
  int col;
};

inline constexpr int kHelpAttr = toolkit::COLORATTR(0, 3);
inline constexpr shell::InfoWindow kAbout{
    .row = 5, .col = 11, .rows = 17, .cols = 59, .attr = toolkit::COLORATTR(15, 2), .frame = 1};
inline constexpr std::array<LinePlace, 10> kAboutPlaces = {{{2, kCentred},
                                                            {4, kCentred},
                                                            {5, kCentred},
                                                            {6, kCentred},
                                                            {8, kCentred},
                                                            {9, kCentred},
                                                            {10, kCentred},
                                                            {12, kCentred},
                                                            {13, kCentred},
                                                            {14, kCentred}}};

struct SignalSynthesis {
  static constexpr std::size_t kMenuItems = 5;
  // The modes with a status line of their own, in the order of the table's status texts.
  static constexpr std::array<float, 6> kStatusModes = {0, 1, 2, 4, 10, 100};
  static constexpr shell::InfoWindow kHelpMain{
      .row = 5, .col = 4, .rows = 15, .cols = 70, .attr = kHelpAttr, .frame = 2};
  static constexpr std::array<LinePlace, 9> kHelpMainPlaces = {{{2, kCentred},
                                                                {4, 3},
                                                                {5, 12},
                                                                {6, 3},
                                                                {7, 12},
                                                                {8, 3},
                                                                {9, 12},
                                                                {10, kCentred},
                                                                {12, kCentred}}};
  static constexpr shell::InfoWindow kHelpInput{
      .row = 11, .col = 5, .rows = 13, .cols = 71, .attr = kHelpAttr, .frame = 2};
  static constexpr std::array<LinePlace, 7> kHelpInputPlaces = {
      {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {7, kCentred}, {9, kCentred}, {10, 3}}};
  static constexpr shell::InfoWindow kHelpResults{
      .row = 13, .col = 6, .rows = 5, .cols = 66, .attr = kHelpAttr, .frame = 2};
  static constexpr std::array<LinePlace, 1> kHelpResultsPlaces = {{{2, kCentred}}};
  static constexpr shell::InfoWindow kHelpCalc{
      .row = 6, .col = 4, .rows = 15, .cols = 73, .attr = kHelpAttr, .frame = 2};
  static constexpr std::array<LinePlace, 11> kHelpCalcPlaces = {
      {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}, {11, 3}, {12, 3}}};
  // Its graph takes any key and has no help of its own.
  static constexpr shell::InfoWindow kHelpGraph{};
  static constexpr std::array<LinePlace, 0> kHelpGraphPlaces{};
  static constexpr shell::FieldConstants kField{
      .MaxLen = 6, .FieldLimit = 400, .FieldMark = "▄"_cp};
  static constexpr shell::CheckDialogParameters kCheck{.number_window_width = 26,
                                                       .number_column = 12,
                                                       .round_down = true,
                                                       .first_item = 0,
                                                       .last_item = 10};
};

struct TransientAnalysis {
  static constexpr std::size_t kMenuItems = 3;
  static constexpr std::array<float, 4> kStatusModes = {0, 1, 2, 100};
  static constexpr shell::InfoWindow kHelpMain{
      .row = 5, .col = 4, .rows = 17, .cols = 70, .attr = kHelpAttr, .frame = 2};
  static constexpr std::array<LinePlace, 11> kHelpMainPlaces = {{{2, kCentred},
                                                                 {4, 5},
                                                                 {5, 11},
                                                                 {6, 11},
                                                                 {7, kCentred},
                                                                 {8, kCentred},
                                                                 {9, 5},
                                                                 {10, 11},
                                                                 {11, 11},
                                                                 {12, 5},
                                                                 {14, kCentred}}};
  static constexpr shell::InfoWindow kHelpInput{
      .row = 11, .col = 5, .rows = 12, .cols = 71, .attr = kHelpAttr, .frame = 2};
  static constexpr std::array<LinePlace, 6> kHelpInputPlaces = {
      {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {8, kCentred}, {9, 3}}};
  static constexpr shell::InfoWindow kHelpResults{
      .row = 11, .col = 6, .rows = 8, .cols = 66, .attr = kHelpAttr, .frame = 2};
  static constexpr std::array<LinePlace, 3> kHelpResultsPlaces = {
      {{2, kCentred}, {4, kCentred}, {5, kCentred}}};
  // No calculator: a window of 0 rows, without lines.
  static constexpr shell::InfoWindow kHelpCalc{};
  static constexpr std::array<LinePlace, 0> kHelpCalcPlaces{};
  // The graph of the transient (F3 on the results table).
  static constexpr shell::InfoWindow kHelpGraph{
      .row = 10, .col = 6, .rows = 9, .cols = 66, .attr = kHelpAttr, .frame = 2};
  static constexpr std::array<LinePlace, 4> kHelpGraphPlaces = {
      {{2, kCentred}, {3, kCentred}, {5, kCentred}, {6, kCentred}}};
  static constexpr shell::FieldConstants kField{
      .MaxLen = 12, .FieldLimit = 999999, .FieldMark = "▄  "_cp};
  static constexpr shell::CheckDialogParameters kCheck{.number_window_width = 28,
                                                       .number_column = 15,
                                                       .round_down = false,
                                                       .first_item = 1,
                                                       .last_item = 9};
};

// Each text at its place.
template <std::size_t N>
constexpr std::array<shell::WindowLine, N> Lines(const std::array<LinePlace, N>& places,
                                                 const std::array<std::string_view, N>& texts) {
  std::array<shell::WindowLine, N> lines{};
  for (std::size_t i = 0; i < N; ++i) lines[i] = {places[i].row, places[i].col, texts[i]};
  return lines;
}
// Each status text with its mode.
template <std::size_t N>
constexpr std::array<shell::StatusText, N> StatusTexts(
    const std::array<float, N>& modes, const std::array<std::string_view, N>& texts) {
  std::array<shell::StatusText, N> status{};
  for (std::size_t i = 0; i < N; ++i) status[i] = {modes[i], texts[i]};
  return status;
}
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
