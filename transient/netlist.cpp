/*
 * Turns the text of a netlist into a Netlist, or throws at the first line that breaks a rule.
 * CardLines strips comments, joins continuations and splits the text into words; ReadNetlist then
 * sends a line to Reader::Card when its first word begins with a dot, and to Reader::Element
 * otherwise. Elements create the nodes they mention, so the .ic cards are set aside and resolved
 * by InitialConditions after the last line. SpiceValue is the one number reader behind element
 * values, initial values and cards.
 */
#include "transient/netlist.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/frontend_texts.h"

namespace transient {

namespace {

using shell::DataFileError;
using shell::Quoted;

// The cast matters: std::tolower is undefined for a negative int, which a byte above 127 gives
// where char is signed.
char Lower(char ch) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

std::string Lowered(std::string_view word) {
  std::string text(word);
  for (char& ch : text) ch = Lower(ch);
  return text;
}

bool IsAlnum(char ch) {
  return std::isalnum(static_cast<unsigned char>(ch)) != 0;
}
// A newline is not listed because CardLines has already split the text there.
bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v';
}

bool IsName(std::string_view word) {
  if (word.empty()) return false;
  for (char ch : word)
    if (!IsAlnum(ch) && ch != '_') return false;
  return true;
}

// A logical line: a line of the file with its "+" continuations, split into words; "=" is a word
// of its own.
struct CardLine {
  // The number of the line the card starts on; "+" lines leave it alone, so an error in a
  // continuation is reported at the card's first line.
  int number = 0;
  std::vector<std::string> words;
};

// Appends to whatever words the line already has, which is how a continuation extends its card.
// "C1 a 0 1u IC=5" gives the seven words C1, a, 0, 1u, IC, =, 5. A word cannot run on from one
// line to the next, since the last one is flushed here.
void AddWords(std::string_view text, CardLine& line) {
  std::string word;
  auto flush = [&] {
    if (!word.empty()) line.words.push_back(word);
    word.clear();
  };
  for (char ch : text) {
    if (IsBlank(ch) || ch == ',') {
      flush();
    } else if (ch == '=') {
      flush();
      line.words.emplace_back("=");
    } else {
      word += ch;
    }
  }
  flush();
}

// Cards come back in file order, each with at least one word, and no word is empty; the code that
// reads words[0] and its first character relies on that. For an empty text neither title nor
// last_line is touched.
std::vector<CardLine> CardLines(std::string_view text, const NetlistTexts& texts,
                                std::string& title, int& last_line) {
  // A UTF-8 byte order mark would otherwise become part of the title.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<CardLine> lines;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline: find then gives npos, substr takes the rest, and the whole
    // text must be removed to end the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    last_line = number;
    if (number == 1) {  // the title, whatever it says
      title = std::string(line);
      continue;
    }
    // Cut before the test for a blank line, so that a line holding just a ";" comment is skipped
    // as blank. Without a ";" find gives npos and the line stays whole.
    line = line.substr(0, line.find(';'));
    const std::size_t first = line.find_first_not_of(" \t\r\f\v");
    if (first == std::string_view::npos) continue;
    line.remove_prefix(first);
    if (line.front() == '*') continue;  // a comment, of any length
    // Measured after the ";" comment and the leading blanks are gone, so neither counts towards
    // the limit.
    shell::CheckLineLength(line, number, texts.file);
    if (line.front() == '+') {
      // Blank and comment lines in between do not break a continuation: it joins the last card
      // stored, however far above.
      if (lines.empty()) throw DataFileError(number, "", std::string(texts.continuation));
      AddWords(line.substr(1), lines.back());
      continue;
    }
    CardLine card{number, {}};
    AddWords(line, card);
    if (card.words.empty()) continue;  // a line of commas
    // Text after .end is never looked at, and last_line already holds this line's number.
    if (Lowered(card.words.front()) == ".end") break;
    lines.push_back(std::move(card));
  }
  return lines;
}

// Fills the caller's netlist through a reference. Element and Card are called in file order, then
// InitialConditions once; a check that fails throws and leaves the netlist half filled, which is
// harmless as ReadNetlist then returns nothing.
class Reader {
 public:
  Reader(const NetlistTexts& texts, Netlist& netlist) : texts_(texts), netlist_(netlist) {}

  void Element(const CardLine& line) {
    const std::vector<std::string>& w = line.words;
    const std::string& name = w[0];
    // Tested before the new element is added: the 100th is accepted, the 101st refused.
    if (netlist_.elements.size() == kMaxNetlistElements)
      throw DataFileError(line.number, Quoted(name),
                          platform::filled(texts_.too_many, {std::to_string(kMaxNetlistElements)}));
    NetlistElement element;
    element.name = name;
    element.line = line.number;
    switch (Lower(name[0])) {
      case 'r':
        element.kind = ElementKind::kResistor;
        break;
      case 'c':
        element.kind = ElementKind::kCapacitor;
        break;
      case 'l':
        element.kind = ElementKind::kInductor;
        break;
      case 'v':
        element.kind = ElementKind::kVoltageSource;
        break;
      case 'i':
        element.kind = ElementKind::kCurrentSource;
        break;
      default:
        throw DataFileError(line.number, Quoted(name), std::string(texts_.unknown_element));
    }
    // The switch looked at the first letter alone; this refuses a name such as "R-1".
    if (!IsName(name))
      throw DataFileError(line.number, Quoted(name), std::string(texts_.unknown_element));
    // Names are compared without case, so "r1" after "R1" counts as given twice.
    for (const NetlistElement& other : netlist_.elements)
      if (Lowered(other.name) == Lowered(name))
        throw DataFileError(
            line.number, name,
            platform::filled(texts_.file.given_twice, {std::to_string(other.line)}));

    const bool source =
        element.kind == ElementKind::kVoltageSource || element.kind == ElementKind::kCurrentSource;
    const bool storing =
        element.kind == ElementKind::kCapacitor || element.kind == ElementKind::kInductor;
    const std::string form =
        platform::filled(source ? texts_.source_line : texts_.element_line, {name});
    // Index of the value's word: 3 in "V1 1 0 5", 4 in "V1 1 0 DC 5".
    std::size_t value_at = 3;
    if (source && w.size() == 5 && Lowered(w[3]) == "dc") value_at = 4;
    // "IC=5" is three words, so a capacitor or inductor with an initial value has exactly seven:
    // name, two nodes, value, ic, = and the number.
    const bool with_initial = storing && w.size() == 7 && Lowered(w[4]) == "ic" && w[5] == "=";
    // Must come before the words are indexed below: it guarantees that w[1], w[2] and w[value_at]
    // exist.
    if (w.size() != value_at + 1 && !with_initial) throw DataFileError(line.number, name, form);
    element.node1 = Node(w[1], line.number, name);
    element.node2 = Node(w[2], line.number, name);
    element.value = Value(w[value_at], line.number, name);
    // Sources may be zero or negative; a resistance, capacitance or inductance may not.
    if (!source && !(element.value > 0))
      throw DataFileError(line.number, name, std::string(texts_.not_above_zero));
    if (with_initial) {
      const std::optional<double> initial = SpiceValue(w[6]);
      if (!initial)
        throw DataFileError(line.number, name,
                            platform::filled(texts_.initial_value, {Quoted(w[6])}));
      element.initial = *initial;
    }
    // The state has one capacitor voltage and one inductor current, so a second element of either
    // kind is refused. The search runs before push_back, or the element would find itself.
    if (storing) {
      for (const NetlistElement& other : netlist_.elements)
        if (other.kind == element.kind)
          throw DataFileError(
              line.number, name,
              platform::filled(element.kind == ElementKind::kCapacitor ? texts_.second_capacitor
                                                                       : texts_.second_inductor,
                               {other.name, std::to_string(other.line)}));
    }
    netlist_.elements.push_back(std::move(element));
  }

  void Card(const CardLine& line) {
    const std::string card = Lowered(line.words[0]);
    if (card == ".tran") {
      Tran(line);
    } else if (card == ".ic") {
      ics_.push_back(line);  // its nodes are known once every element is read
    } else {
      throw DataFileError(line.number, Quoted(line.words[0]), std::string(texts_.unknown_card));
    }
  }

  // Resolves the saved .ic cards against the finished node list. After ".ic" the words must come
  // in threes: ".ic v(a)=1 v(b)=2" is seven words, and (7 - 1) % 3 is 0. With fewer than four
  // words there is no assignment at all.
  void InitialConditions() {
    for (const CardLine& line : ics_) {
      const std::vector<std::string>& w = line.words;
      if (w.size() < 4 || (w.size() - 1) % 3 != 0)
        throw DataFileError(line.number, ".ic",
                            platform::filled(texts_.ic_card, {Quoted(w.back())}));
      for (std::size_t i = 1; i + 2 < w.size(); i += 3) {
        const std::string word = Lowered(w[i]);
        const std::optional<double> value = SpiceValue(w[i + 2]);
        if (!(word.size() > 3 && word.starts_with("v(") && word.ends_with(')')) ||
            w[i + 1] != "=" || !value)
          throw DataFileError(line.number, ".ic", platform::filled(texts_.ic_card, {Quoted(w[i])}));
        // Takes what stands between "v(" and ")": for "v(out)", six characters long, substr(2, 3)
        // is "out". The size test above ensures at least one character.
        std::string node = word.substr(2, word.size() - 3);
        if (node == "gnd") node = "0";
        // Searched here rather than through Node(), which would add an unknown name as a new node
        // instead of reporting it.
        int index = -1;
        for (std::size_t n = 0; n < netlist_.nodes.size(); ++n)
          if (netlist_.nodes[n] == node) index = static_cast<int>(n);
        if (index < 0)
          throw DataFileError(line.number, ".ic",
                              platform::filled(texts_.no_such_node, {Quoted(node)}));
        // Compares indices, not words, so v(0) and v(gnd) count as the same node, within one card
        // or across several.
        for (const Netlist::NodeVoltage& other : netlist_.node_voltages)
          if (other.node == index)
            throw DataFileError(
                line.number, ".ic",
                "v(" + node + "): " +
                    platform::filled(texts_.file.given_twice, {std::to_string(other.line)}));
        netlist_.node_voltages.push_back({index, *value, line.number});
      }
    }
  }

 private:
  // Gives the node's index, appending the name when it is first seen. Nodes are never removed or
  // reordered, so indices already stored in elements stay valid, and index 0 remains the reference
  // that Netlist starts with.
  int Node(const std::string& word, int line, const std::string& element) {
    std::string node = Lowered(word);
    for (char ch : node)
      if (!IsAlnum(ch))
        throw DataFileError(line, element, platform::filled(texts_.node_name, {Quoted(word)}));
    if (node == "gnd") node = "0";
    for (std::size_t n = 0; n < netlist_.nodes.size(); ++n)
      if (netlist_.nodes[n] == node) return static_cast<int>(n);
    netlist_.nodes.push_back(node);
    return static_cast<int>(netlist_.nodes.size() - 1);
  }

  double Value(const std::string& word, int line, const std::string& element) {
    const std::optional<double> value = SpiceValue(word);
    if (!value)
      throw DataFileError(line, element, platform::filled(texts_.not_a_value, {Quoted(word)}));
    return *value;
  }

  // Takes two to four values, of which just the second, tstop, is kept: ".tran 1u 10m 0 1u uic"
  // stores 0.01. A closing "uic" is accepted and leaves no trace in the netlist.
  void Tran(const CardLine& line) {
    std::vector<std::string> w(line.words.begin() + 1, line.words.end());
    if (!w.empty() && Lowered(w.back()) == "uic") w.pop_back();
    // tstop doubles as the sign that a .tran card has been read.
    if (netlist_.tstop)
      throw DataFileError(
          line.number, ".tran",
          platform::filled(texts_.file.given_twice, {std::to_string(netlist_.tran_line)}));
    std::vector<double> values;
    for (const std::string& word : w) {
      const std::optional<double> value = SpiceValue(word);
      // Stopping early leaves fewer values than words, which the size comparison below turns into
      // the error.
      if (!value) break;
      values.push_back(*value);
    }
    if (values.size() != w.size() || values.size() < 2 || values.size() > 4 || !(values[0] > 0) ||
        !(values[1] > 0) || (values.size() > 2 && values[2] < 0))
      throw DataFileError(line.number, ".tran", std::string(texts_.tran_card));
    netlist_.tstop = values[1];
    netlist_.tran_line = line.number;
  }

  const NetlistTexts& texts_;
  Netlist& netlist_;
  std::vector<CardLine> ics_;
};

}  // namespace

// Splits the word into a number, a scale suffix and ignored unit letters. "10uF" is "10", then "u"
// for 1e-6, then a unit "f". Digits are needed on at least one side of the point: ".5" and "5."
// pass, "." and "+" do not.
std::optional<double> SpiceValue(std::string_view word) {
  std::size_t i = 0;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i, ++digits;
  if (i < word.size() && word[i] == '.') {
    ++i;
    while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  // An exponent only where digits follow: "1e" is not a value, "1e3" is, and "1f" is a femto.
  if (i + 1 < word.size() && Lower(word[i]) == 'e') {
    std::size_t j = i + 1;
    if (word[j] == '+' || word[j] == '-') ++j;
    if (j < word.size() && std::isdigit(static_cast<unsigned char>(word[j]))) {
      while (j < word.size() && std::isdigit(static_cast<unsigned char>(word[j]))) ++j;
      i = j;
    }
  }
  // The number's syntax is checked above, so strtod reads exactly it (the programs keep the C
  // locale's decimal point); floating-point from_chars is missing from the web build's library.
  const std::string number(word.substr(0, i));
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // reject a good number.
  errno = 0;
  double value = std::strtod(number.c_str(), nullptr);
  if (errno == ERANGE) return std::nullopt;
  const std::string rest = Lowered(word.substr(i));
  double scale = 1;
  // Where in `rest` the unit letters begin, after the suffix.
  std::size_t unit_from = 1;
  // Tested before the single letters, or "1meg" would be read as 1 milli with the unit "eg". As
  // case is ignored, "1M" is a milli too.
  if (rest.starts_with("meg")) {
    scale = 1e6;
    unit_from = 3;
  } else if (rest.starts_with("mil")) {
    scale = 25.4e-6;
    unit_from = 3;
  } else if (!rest.empty()) {
    switch (rest[0]) {
      case 'f':
        scale = 1e-15;
        break;
      case 'p':
        scale = 1e-12;
        break;
      case 'n':
        scale = 1e-9;
        break;
      case 'u':
        scale = 1e-6;
        break;
      case 'm':
        scale = 1e-3;
        break;
      case 'k':
        scale = 1e3;
        break;
      case 'g':
        scale = 1e9;
        break;
      case 't':
        scale = 1e12;
        break;
      default:
        // In "5V" the "v" is no suffix, so the scale stays 1 and the check below starts at that
        // letter.
        unit_from = 0;  // unit letters alone
    }
  }
  // Refuses digits or signs after the suffix, so "1k2" is not a value.
  for (std::size_t k = unit_from; k < rest.size(); ++k)
    if (!std::isalpha(static_cast<unsigned char>(rest[k]))) return std::nullopt;
  value *= scale;
  // The scale can overflow a number that was in range, as in "1e300t".
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// The netlist is local until it is complete: if a line throws, the caller gets no partial result.
Netlist ReadNetlist(std::string_view text, const NetlistTexts& texts) {
  Netlist netlist;
  const std::vector<CardLine> lines = CardLines(text, texts, netlist.title, netlist.last_line);
  Reader reader(texts, netlist);
  for (const CardLine& line : lines) {
    if (line.words.front().front() == '.')
      reader.Card(line);
    else
      reader.Element(line);
  }
  reader.InitialConditions();
  return netlist;
}

}  // namespace transient
