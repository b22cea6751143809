#include "platform/launcher/help_text.h"

#include <algorithm>
#include <string>

#include "platform/cp866.h"
#include "platform/frontend_texts.h"

namespace platform {

namespace {

constexpr std::string_view kDescriptionIndent = "                        ";  // an option's words

// The units a figure of the help goes with.
constexpr std::string_view kUnits[] = {"s", "ms", "Hz", "kHz", "V", "A", "Ohm",
                                       "с", "мс", "Гц", "кГц", "В", "А", "Ом"};

// `word` without the punctuation around it: "(640" is 640, "Hz)," is Hz.
std::string_view bare(std::string_view word) {
  constexpr std::string_view kBefore = "(\"'", kAfter = ",.;:)\"'";
  while (!word.empty() && kBefore.find(word.front()) != std::string_view::npos)
    word.remove_prefix(1);
  while (!word.empty() && kAfter.find(word.back()) != std::string_view::npos) word.remove_suffix(1);
  return word;
}

bool is_figure(std::string_view word) {
  word = bare(word);
  if (word.empty() || word.front() < '0' || word.front() > '9') return false;
  return std::all_of(word.begin(), word.end(),
                     [](char ch) { return (ch >= '0' && ch <= '9') || ch == '.' || ch == ','; });
}

bool is_times(std::string_view word) {
  return word == "x" || word == "×";
}

bool is_unit(std::string_view word) {
  return std::find(std::begin(kUnits), std::end(kUnits), bare(word)) != std::end(kUnits);
}

// The word that ends just before `pos` and the one that begins just after it.
std::string_view word_before(std::string_view line, std::size_t pos) {
  const std::size_t blank = line.rfind(' ', pos == 0 ? 0 : pos - 1);
  const std::size_t start = blank == std::string_view::npos || pos == 0 ? 0 : blank + 1;
  return line.substr(start, pos - start);
}

std::string_view word_after(std::string_view line, std::size_t pos) {
  if (pos + 1 >= line.size()) return {};
  const std::size_t end = std::min(line.find(' ', pos + 1), line.size());
  return line.substr(pos + 1, end - pos - 1);
}

// Whether the blank at `pos` stands inside "2 s" or "640 x 400", where a line may not end.
bool holds_together(std::string_view line, std::size_t pos) {
  const std::string_view before = word_before(line, pos), after = word_after(line, pos);
  if (is_figure(before) && is_unit(after)) return true;
  if (is_times(before))
    return pos > before.size() && is_figure(after) &&
           is_figure(word_before(line, pos - before.size() - 1));
  return is_figure(before) && is_times(after) &&
         is_figure(word_after(line, pos + after.size() + 1));
}

// The text with every "{name}" and "{summary}" replaced.
std::string filled_in(std::string_view text, std::string_view name, std::string_view summary) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text.substr(pos).starts_with("{name}")) {
      out += name;
      pos += 6;
    } else if (text.substr(pos).starts_with("{summary}")) {
      out += summary;
      pos += 9;
    } else {
      out += text[pos++];
    }
  }
  return out;
}

}  // namespace

std::string fitted_to_width(std::string_view text, std::string_view program, std::size_t width) {
  std::string out, carry;
  std::string_view indent;  // of the carried words' lines
  const auto emit = [&](std::string line) {
    while (utf8_length(line) > width) {
      // The last blank within the width, after the indentation.
      std::size_t cut = std::string::npos, pos = 0;
      for (std::size_t count = 0; pos < line.size() && count <= width; ++count) {
        if (line[pos] == ' ' && count > indent.size() && !holds_together(line, pos)) cut = pos;
        const std::size_t start = pos;
        if (!decode_utf8(line, pos)) pos = start + 1;
      }
      if (cut == std::string::npos) break;  // one word longer than a line stays whole
      out += line.substr(0, cut) + '\n';
      line = std::string(indent) + line.substr(line.find_first_not_of(' ', cut));
    }
    out += line + '\n';
  };
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(begin, end - begin));
    begin = end + 1;
    const bool paragraph = !line.empty() && line[0] != ' ';
    const bool description = line.starts_with(kDescriptionIndent);
    if (!carry.empty()) {
      // A heading ("Batch mode, without a screen:") begins a part of its own.
      const bool heading = line.ends_with(':') && utf8_length(line) < kHelpWidth / 2;
      if ((indent.empty() && paragraph && !heading) || (!indent.empty() && description)) {
        line = std::string(indent) + carry + ' ' + line.substr(line.find_first_not_of(' '));
      } else {
        emit(std::string(indent) + carry);
      }
      carry.clear();
    }
    indent = paragraph ? std::string_view{} : kDescriptionIndent;
    const std::size_t colon = line.find(": ");
    const bool command =
        colon != std::string::npos &&
        std::string_view(line).substr(colon + 2).starts_with(std::string(program) + ' ');
    if (command && utf8_length(line) > width) {
      // Broken before an option as a shell goes on with the next line, so that it still runs
      // as printed.
      std::size_t cut = line.rfind(" --");
      while (cut != std::string::npos && cut > 0 && utf8_length(line.substr(0, cut)) + 2 > width)
        cut = line.rfind(" --", cut - 1);
      if (cut != std::string::npos && cut > colon + 2) {
        out += line.substr(0, cut) + " \\\n    " + line.substr(cut + 1) + '\n';
        continue;
      }
    }
    if (utf8_length(line) <= width || line.empty() || command) {
      out += line + '\n';
      continue;
    }
    // The words past the width go on with the next line of the same kind.
    std::size_t cut = std::string::npos, pos = 0;
    for (std::size_t count = 0; pos < line.size() && count <= width; ++count) {
      if (line[pos] == ' ' && count > indent.size() && pos + 1 < line.size() &&
          line[pos + 1] != ' ' && !holds_together(line, pos))
        cut = pos;
      const std::size_t start = pos;
      if (!decode_utf8(line, pos)) pos = start + 1;
    }
    if (cut == std::string::npos) {
      out += line + '\n';
      continue;
    }
    out += line.substr(0, cut) + '\n';
    carry = line.substr(cut + 1);
  }
  if (!carry.empty()) emit(std::string(indent) + carry);
  if (!text.ends_with('\n') && !out.empty()) out.pop_back();
  return out;
}

std::string help_text(const ProgramInfo& info, Language language, std::size_t width) {
  std::string help = filled_in(frontend_texts(language).help, info.name, info.summary.in(language));
  if (info.batch) {
    help += '\n';
    help += info.batch->help.in(language);
  }
  return fitted_to_width(help, info.name, width);
}

}  // namespace platform
