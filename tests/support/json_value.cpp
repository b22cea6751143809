/*
 * Parses JSON text by recursive descent into a tree of JsonValue. parse_value looks at the first
 * character that is not blank and hands over to the object, array, string, word or number routine,
 * and the first two call it again for their members. All of them move one shared offset forward
 * and never back, and the first error throws with that offset.
 */
#include "tests/support/json_value.h"

#include <cstdlib>

#include "platform/cp866.h"

namespace test_support {

namespace {

// Holds only a view of the text, so the characters must outlive the parser. One instance parses
// one document, since the offset is never reset.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  JsonValue document() {
    JsonValue value = parse_value();
    skip_blanks();
    // A document is a single value, so `1 2` fails here at offset 2.
    if (pos_ != text_.size()) fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& what) {
    throw std::invalid_argument("JSON: " + what + " at offset " + std::to_string(pos_));
  }
  void skip_blanks() {
    while (pos_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[pos_]) != std::string_view::npos)
      ++pos_;
  }
  // Blanks are skipped even when the character does not match, so the offset may move although the
  // result is false.
  bool take(char ch) {
    skip_blanks();
    if (pos_ < text_.size() && text_[pos_] == ch) {
      ++pos_;
      return true;
    }
    return false;
  }
  void expect(char ch) {
    if (!take(ch)) fail(std::string("expected '") + ch + "'");
  }
  // Does not look at what follows the word: `truex` matches `true` here, and the left-over `x` is
  // refused later by the caller that expects a comma, a bracket or the end.
  bool take_word(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  JsonValue parse_value() {
    skip_blanks();
    if (pos_ >= text_.size()) fail("unexpected end");
    char ch = text_[pos_];
    if (ch == '{') return parse_object();
    if (ch == '[') return parse_array();
    if (ch == '"') return JsonValue{parse_string()};
    if (take_word("true")) return JsonValue{true};
    if (take_word("false")) return JsonValue{false};
    if (take_word("null")) return JsonValue{nullptr};
    // Whatever starts no other value ends up here too; parse_number then collects no characters
    // and reports the error.
    return parse_number();
  }

  JsonValue parse_object() {
    expect('{');
    JsonValue::Object object;
    if (take('}')) return JsonValue{std::move(object)};
    // A comma must be followed by another key, so `{"a":1,}` fails in parse_string at the closing
    // brace.
    do {
      skip_blanks();
      std::string key = parse_string();
      expect(':');
      // emplace does not replace an existing entry but returns false, which is how a repeated key
      // is noticed.
      if (!object.emplace(key, parse_value()).second) fail("repeated key " + key);
    } while (take(','));
    expect('}');
    return JsonValue{std::move(object)};
  }

  JsonValue parse_array() {
    expect('[');
    JsonValue::Array array;
    if (take(']')) return JsonValue{std::move(array)};
    do array.push_back(parse_value());
    while (take(','));
    expect(']');
    return JsonValue{std::move(array)};
  }

  // Skips no blanks itself, so the caller must already stand on the opening quote.
  std::string parse_string() {
    if (pos_ >= text_.size() || text_[pos_] != '"') fail("expected a string");
    ++pos_;
    std::string out;
    for (;;) {
      if (pos_ >= text_.size()) fail("unterminated string");
      char ch = text_[pos_++];
      if (ch == '"') return out;
      // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative
      // and be taken for control characters.
      if (static_cast<unsigned char>(ch) < 0x20) fail("control character in a string");
      if (ch != '\\') {
        out.push_back(ch);
        continue;
      }
      if (pos_ >= text_.size()) fail("unterminated string");
      char escaped = text_[pos_++];
      switch (escaped) {
        case '"':
        case '\\':
        case '/':
          out.push_back(escaped);
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'u': {
          if (pos_ + 4 > text_.size()) fail("short \\u escape");
          std::string hex(text_.substr(pos_, 4));
          char* end = nullptr;
          long code = std::strtol(hex.c_str(), &end, 16);
          // strtol stops at the first character that is no hex digit, so `00G1` leaves the end
          // pointer short of four and is refused.
          if (end != hex.c_str() + 4) fail("bad \\u escape");
          pos_ += 4;
          out += platform::utf8_from_unicode(static_cast<char32_t>(code));
          break;
        }
        default:
          fail("bad escape");
      }
    }
  }

  // Collects the longest run of number characters, then requires strtod to use all of it: `1-2` is
  // collected whole, but strtod stops after the 1 and the parse fails. The copy gives strtod the
  // terminating null that a view lacks.
  JsonValue parse_number() {
    std::size_t start = pos_;
    while (pos_ < text_.size() &&
           std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos)
      ++pos_;
    std::string number(text_.substr(start, pos_ - start));
    char* end = nullptr;
    double value = std::strtod(number.c_str(), &end);
    if (number.empty() || end != number.c_str() + number.size()) fail("expected a value");
    return JsonValue{value};
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

JsonValue parse_json(std::string_view text) {
  return Parser(text).document();
}

}  // namespace test_support
