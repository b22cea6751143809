// What the screen means, in words: the program keeps it up to date as it draws, and a front end
// that speaks to assistive technology (the web page's screen reader text) reads it when the
// screen settles, beside the screen's own text (screen_text.h). Every text is UTF-8; an empty
// one means there is none on the screen now.
#pragma once

#include <string>
#include <utility>

namespace platform {

struct ScreenDescription {
  std::string screen{};       // the screen's own line (its status bar): what it is, its keys
  std::string window{};       // the title of the top window, if it has one
  std::string menu_item{};    // the highlighted item of the menu waiting for a choice
  std::string field{};        // the label of the field being typed into
  std::string field_value{};  // what has been typed into it so far
  std::string message{};      // the text of the message box on top
  // The graph screen's text alternative: what is drawn, its scale and its figures. The screen
  // that draws a graph sets it while the graph is shown.
  std::string graph{};

  bool operator==(const ScreenDescription&) const = default;
};

// Gives a text of a description its value for as long as it lives (while a field is typed into,
// while a box waits), and empties it again however the wait ends.
class DescribedWhile {
 public:
  DescribedWhile(std::string& text, std::string value) : text_(text) { text_ = std::move(value); }
  ~DescribedWhile() { text_.clear(); }
  DescribedWhile(const DescribedWhile&) = delete;
  DescribedWhile& operator=(const DescribedWhile&) = delete;

 private:
  std::string& text_;
};

}  // namespace platform
