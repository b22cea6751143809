// The batch modes from outside: the example files give the tables the screens show, value for
// value; bad files are told in one line with exit status 2 and leave nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/signal_synthesis.h"
#include "programs/signal_synthesis_batch.h"
#include "programs/transient_analysis.h"
#include "programs/transient_analysis_batch.h"
#include "shell/results_file.h"
#include "tests/support/example_keys.h"
#include "tests/support/headless_run.h"
#include "tests/support/json_value.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_binary.h"
#include "tests/support/toolkit_rig.h"

namespace {

using test_support::read_file;
using test_support::run_binary;
using test_support::scratch_path;

// Set during static initialisation, before main: the path helpers called here must not depend on
// another source file's dynamically initialised globals, whose order relative to these is
// unspecified.
const std::string kSpectrumExample = test_support::SpectrumExamplePath();
const std::string kCircuitExample = test_support::CircuitExamplePath();

// Splits on line feeds first and on commas second, and knows nothing of quotes: a field holding a
// comma would come out as two. The header, if there is one, is row 0, so the tests find data row k
// at index k. Blank lines are kept as rows without fields, and an empty text gives no rows at all,
// which is why callers check the row count or the header before they index further.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string field; std::getline(cells, field, ',');) fields.push_back(field);
    // getline reports no field after a final comma: "a,b," yields "a" and "b" and then ends.
    // Without the added empty field, a row whose last column is blank would be one shorter than
    // the header, and indexing that column would run past the end.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    rows.push_back(fields);
  }
  return rows;
}

// The text of `width` cells of the final screen from (row, col), without its blanks.
std::string Repeated(const std::string& text, int times) {
  // Repeats a whole string, so it works for characters of several bytes such as "Ж", which the
  // std::string(count, char) constructor cannot repeat. A count of 0 or less gives an empty
  // string.
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Reads the cells off the last screen of a headless run and trims the blanks at both ends only. A
// number padded to its column can then be compared with the unpadded field of a CSV row, while a
// blank inside the text still shows up as a difference.
std::string Cells(const test_support::HeadlessRun& run, int row, int col, int width) {
  const std::string text = test_support::text_of_cells(*run.adapter, row, col, width);
  // Cells that are all blank have no first character to find and give "". Otherwise the length
  // runs from the first to the last non-blank: for "  7.5 " these are 2 and 4, so 4 - 2 + 1 = 3
  // characters are taken.
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Gets the table by two routes and compares them: the batch function called directly on the
// example file, and the interactive program driven by keys that type in the same file's values.
// The shown text of each row is compared with the screen's cells, then the full value, formatted
// by shell::Shown, with that shown text.
TEST(SpectrumBatch, PrintsTheResultsTableOfTheScreenValueForValue) {
  const std::string csv =
      programs::kSignalSynthesisBatch.run({kSpectrumExample, platform::OutputFormat::kCsv, ""})
          .text;
  const auto rows = CsvRows(csv);
  // The header and 24 data rows. This is an ASSERT because the loops below index up to row 24:
  // with fewer rows the test has to stop here instead of reading past the end.
  ASSERT_EQ(rows.size(), 25u);
  ASSERT_EQ(rows[0].size(), 9u);
  EXPECT_EQ(rows[0][0], "angle_deg");
  EXPECT_EQ(rows[0][7], "rms = sqrt(A0² + ΣAk²/2)");
  EXPECT_EQ(rows[0][8], "thd = sqrt(ΣAk² for k=2..10) / A1");

  // The same spectrum typed into the input screen, accepted, and the results table shown.
  const std::string keys = test_support::SpectrumInputKeys(kSpectrumExample) + " Down Enter";
  // The key script ends with Down and Enter, which open the results table once the spectrum is
  // accepted; the graph test presses Down twice to reach the next entry. Only the screen left at
  // the end of the script is looked at.
  const test_support::HeadlessRun run =
      test_support::run_headless(programs::run_signal_synthesis, keys);
  // The comparisons read width + 1 = 6 cells: "123.4" needs five, and a minus sign in front of it
  // a sixth.
  const int width = 5;  // "####.#" of a table whose largest value is at least 100
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE("table row " + std::to_string(i));
    EXPECT_EQ(rows[static_cast<std::size_t>(i)][0], Cells(run, i + 7, 16, 3));
    EXPECT_EQ(rows[static_cast<std::size_t>(i)][1], Cells(run, i + 7, 25, width + 1));
    EXPECT_EQ(rows[static_cast<std::size_t>(i + 12)][0], Cells(run, i + 7, 47, 3));
    EXPECT_EQ(rows[static_cast<std::size_t>(i + 12)][1], Cells(run, i + 7, 56, width + 1));
  }
  // The figures that belong to the table as a whole are taken from the first data row of the CSV.
  // On the screen they stand once, on row 21, below the last table line on row 19.
  EXPECT_EQ(rows[1][3], Cells(run, 21, 25, 6));  // Amax=
  EXPECT_EQ(rows[1][5], Cells(run, 21, 55, 8));  // Aсредн.=
  // Every value in full is the one shown.
  for (std::size_t k = 1; k <= 24; ++k)
    EXPECT_EQ(shell::Shown("####.#", std::stof(rows[k][2])), rows[k][1]);
}

// Takes the CSV as the reference, since the test before it ties the CSV to the screen, and checks
// the JSON against it field by field.
TEST(SpectrumBatch, JsonHoldsTheSameValuesAsCsv) {
  const auto rows = CsvRows(
      programs::kSignalSynthesisBatch.run({kSpectrumExample, platform::OutputFormat::kCsv, ""})
          .text);
  const test_support::JsonValue json = test_support::parse_json(
      programs::kSignalSynthesisBatch.run({kSpectrumExample, platform::OutputFormat::kJson, ""})
          .text);
  // The JSON array has no header entry, so its element k corresponds to CSV row k + 1. The size
  // must hold before the loop indexes it.
  ASSERT_EQ(json["rows"].array().size(), 24u);
  for (std::size_t k = 0; k < 24; ++k) {
    EXPECT_EQ(json["rows"][k]["value_shown"].string(), rows[k + 1][1]);
    // The CSV text is parsed to a float, so the JSON number is narrowed to float as well. Compared
    // at different precisions, equal decimal text could still differ: 0.1 as a double is not equal
    // to 0.1 as a float.
    EXPECT_EQ(static_cast<float>(json["rows"][k]["value"].number()), std::stof(rows[k + 1][2]));
  }
  // These two values sit once at the top level of the JSON, while the CSV carries them in columns
  // 7 and 8 of its first data row.
  EXPECT_EQ(static_cast<float>(json["rms"].number()), std::stof(rows[1][7]));
  EXPECT_EQ(static_cast<float>(json["thd"].number()), std::stof(rows[1][8]));
}

// A data file as other editors and systems write it reads as the example itself: line ends of
// Windows, a UTF-8 byte order mark before them, tabs for blanks, no line end after the last line.
TEST(Batch, FilesFromOtherEditorsReadAsTheExamples) {
  // Both entries must deduce to the same pair type, a pointer to a batch and a std::string, or the
  // braced list would not compile. Another program's batch can be added here if it is of that same
  // type.
  for (const auto& [batch, example] :
       {std::pair{&programs::kSignalSynthesisBatch, kSpectrumExample},
        std::pair{&programs::kTransientAnalysisBatch, kCircuitExample}}) {
    SCOPED_TRACE(example);
    const std::string text = read_file(example);
    // The expected text is what the batch makes of the untouched example, so the test survives a
    // change of the example's values. The variants are read from another path, so the CSV text
    // must not mention the name of its input file.
    const std::string expected = batch->run({example, platform::OutputFormat::kCsv, ""}).text;
    std::string windows, tabs = text;
    // Each line feed becomes CR LF and every other byte is copied as it is: "1 1\n" turns into "1
    // 1\r\n".
    for (char ch : text) windows += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    std::replace(tabs.begin(), tabs.end(), ' ', '\t');
    // The byte order mark is put before the CR LF text, so that variant tests both together. The
    // last variant drops every line feed at the end: for "1 1\n2 2\n" the last other character is
    // at index 6, and the first 7 characters are kept.
    const std::pair<const char*, std::string> variants[] = {
        {"CR LF", windows},
        {"byte order mark", "\xEF\xBB\xBF" + windows},
        {"tabs", tabs},
        {"no last line end", text.substr(0, text.find_last_not_of('\n') + 1)},
    };
    for (const auto& [label, variant] : variants) {
      const std::string path = scratch_path("variant.txt");
      // The temporary stream is destroyed at the end of this statement, which flushes and closes
      // the file before the batch opens it. Binary mode keeps the line ends as built above. Every
      // variant overwrites the same path.
      std::ofstream(path, std::ios::binary) << variant;
      // A refused variant throws. Catching the error here names the variant and its message and
      // lets the loop go on to the remaining ones, instead of ending the test at the first.
      try {
        EXPECT_EQ(batch->run({path, platform::OutputFormat::kCsv, ""}).text, expected) << label;
      } catch (const platform::BatchInputError& error) {
        ADD_FAILURE() << label << ": " << error.what();
      }
    }
  }
}

// Walks through the whole table page by page. The number of rows comes from the batch output
// rather than from a constant, and the shown columns (0, 2 and 4) are compared with the screen;
// the full values beside them are not.
TEST(CircuitBatch, PrintsEveryRowOfTheResultsTableValueForValue) {
  const auto rows = CsvRows(
      programs::kTransientAnalysisBatch.run({kCircuitExample, platform::OutputFormat::kCsv, ""})
          .text);
  ASSERT_EQ(rows[0], (std::vector<std::string>{"t_shown", "t", "u_shown", "u", "i_shown", "i",
                                               "out_of_range"}));
  EXPECT_EQ(rows[1][6], "no");
  const std::size_t n = rows.size() - 1;
  ASSERT_GT(n, 15u);  // more than one page

  const std::string keys = test_support::CircuitInputKeys(kCircuitExample) + " Down Enter";
  // One headless run gives only its final screen, so each page needs a run of its own with that
  // many PgDn keys after the common script. The condition rounds the page count up: with n = 31,
  // pages 0, 1 and 2 are visited.
  for (std::size_t page = 0; page * 15 < n; ++page) {
    std::string paging;
    for (std::size_t p = 0; p < page; ++p) paging += " PgDn";
    const test_support::HeadlessRun run =
        test_support::run_headless(programs::run_transient_analysis, keys + paging);
    for (std::size_t line = 0; line < 15 && page * 15 + line < n; ++line) {
      const auto& row = rows[page * 15 + line + 1];
      const int screen_row = static_cast<int>(line) + 7;
      SCOPED_TRACE("row " + std::to_string(page * 15 + line));
      EXPECT_EQ(row[0], Cells(run, screen_row, 14, 7));
      EXPECT_EQ(row[2], Cells(run, screen_row, 30, 9));
      EXPECT_EQ(row[4], Cells(run, screen_row, 50, 9));
    }
  }
}

// Runs the built program twice for each language, once as a batch with --graph and once through
// the headless screen with --png, and compares the two pictures.
TEST(SpectrumBatch, GraphIsThePictureOfTheGraphScreen) {
  // In either language: the labels of the graph are the graph screen's.
  std::vector<decltype(platform::Image::rgb)> pictures;
  for (const std::string language : {"--lang=ru", "--lang=en"}) {
    SCOPED_TRACE(language);
    const std::string batch_png = scratch_path("batch.png"),
                      screen_png = scratch_path("screen.png");
    const auto batch = run_binary(SIGNAL_SYNTHESIS_BINARY, {"--spectrum=" + kSpectrumExample,
                                                            "--graph=" + batch_png, language});
    ASSERT_EQ(batch.status, 0) << batch.err;

    // Down twice and Enter open the graph after the spectrum is accepted; the picture written is
    // then the graph screen's.
    const std::string keys = test_support::SpectrumInputKeys(kSpectrumExample) + " Down Down Enter";
    const auto screen =
        run_binary(SIGNAL_SYNTHESIS_BINARY,
                   {"--frontend=headless", "--keys=" + keys, "--png=" + screen_png, language});
    ASSERT_EQ(screen.status, 0) << screen.err;
    const auto from_batch = test_support::read_png(batch_png);
    const auto from_screen = test_support::read_png(screen_png);
    // A picture that could not be read is empty here, so both are checked before they are
    // dereferenced below.
    ASSERT_TRUE(from_batch && from_screen);
    EXPECT_EQ(from_batch->width, 640);
    EXPECT_EQ(from_batch->height, 480);
    // The screen's key line (text row 30, the picture's last 16 lines) names keys that mean
    // nothing in a file: the batch picture is the graph alone, the same above that row.
    const std::size_t key_line = 640u * (480 - 16);
    EXPECT_TRUE(std::equal(from_batch->rgb.begin(), from_batch->rgb.begin() + key_line,
                           from_screen->rgb.begin()));
    // Keeps the comparison above from passing on two identical files. Everything before key_line
    // is equal, so the difference has to lie after it, where the screen draws its key line and the
    // batch does not.
    EXPECT_NE(from_batch->rgb, from_screen->rgb);
    pictures.push_back(from_batch->rgb);
  }
  // The comparisons in the loop would also pass if batch and screen both ignored --lang. Only a
  // difference between the two batch pictures shows that the option has an effect.
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_NE(pictures[0], pictures[1]) << "the value axis is labelled in the language asked for";
}

// Two groups of refusals: standard input without data, told in the language asked for or in the
// locale's, and combinations of options that a batch run does not take.
TEST(Batch, ReadsStandardInputAndRefusesScreenOptions) {
  const std::string input = scratch_path("spectrum.txt");
  // This file is a valid spectrum, so a refusal of the command lines below that use it comes from
  // their options and not from the data.
  std::ofstream(input) << "1 1\n";
  // The run_binary child reads /dev/null: an empty standard input is an empty file.
  auto run = run_binary(SIGNAL_SYNTHESIS_BINARY, {"--spectrum=-", "--lang=en"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "signal_synthesis: standard input: harmonics 1-10: the file gives no harmonic: at "
            "least one amplitude must be non-zero, as on the input screen\n");
  run = run_binary(SIGNAL_SYNTHESIS_BINARY, {"--spectrum=-"});  // the tests' locale is Russian
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.starts_with("signal_synthesis: стандартный ввод: гармоники 1-10: "))
      << run.err;
  // In order: a batch input together with a screen frontend, the same with keys, an output format
  // and a graph file without any batch input, and an output format that does not exist.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--spectrum=" + input, "--frontend=headless"},
                                             {"--keys=Enter", "--spectrum=" + input},
                                             {"--format=json"},
                                             {"--graph=x.png"},
                                             {"--spectrum=" + input, "--format=xml"}}) {
    run = run_binary(SIGNAL_SYNTHESIS_BINARY, args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_TRUE(run.out.empty());
    // Exactly one line feed means exactly one line of message. The wording is left open here,
    // unlike in the tests that compare the whole text.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// A data file that cannot be read, or a graph that cannot be written, is told in the run's
// language with the system's reason; the first is the data file's fault (2), the second the run's
// (1).
TEST(Batch, FilesThatCannotBeReadOrWrittenAreToldInTheRunsLanguage) {
  // The directories on the way do not exist, so opening fails with the system's "No such file or
  // directory". The graph path below fails for the same reason when it is written.
  const std::string missing = scratch_path("no/such/spectrum.txt");
  // On Linux a directory can be opened for reading and only the read fails. That is why this case
  // expects "cannot read" where the missing file gives "cannot open".
  const std::string directory = std::filesystem::temp_directory_path().string();
  const std::string input = scratch_path("good_spectrum.txt");
  std::ofstream(input) << "1 1\n";
  const std::string graph = scratch_path("no/such/graph.png");
  // The arguments leave out --lang, and the messages leave out the program's name and the final
  // line feed: the loop below adds all three, so each case runs once in each language.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string english, russian;
  } cases[] = {
      {{"--spectrum=" + missing},
       2,
       missing + ": cannot open: No such file or directory",
       missing + ": не открывается: нет такого файла или каталога"},
      {{"--spectrum=" + directory},
       2,
       directory + ": cannot read: Is a directory",
       directory + ": не читается: это каталог"},
      {{"--spectrum=" + input, "--graph=" + graph},
       1,
       "cannot write " + graph + ": No such file or directory",
       "не удалось записать " + graph + ": нет такого файла или каталога"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    for (const auto& [lang, message] :
         {std::pair{"--lang=en", c.english}, std::pair{"--lang=ru", c.russian}}) {
      std::vector<std::string> args = c.args;
      args.push_back(lang);
      const auto run = run_binary(SIGNAL_SYNTHESIS_BINARY, args);
      EXPECT_EQ(run.status, c.status);
      // The graph case has good data, yet it too must leave standard output empty when the picture
      // cannot be written.
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "signal_synthesis: " + message + "\n");
    }
  }
}

// One bad input and what must be said about it. The instantiations fill the members by position,
// so their order here must match every BadFile{...} below.
struct BadFile {
  const char* binary;
  const char* option;
  std::string text;
  // Begins with a colon because it is appended directly to the file's path. A fault that belongs
  // to one line gives its number first (":2: tk: ..."); one that concerns the whole file does not
  // (": tk: ...").
  std::string message;  // after "PROGRAM: FILE", in English
  std::string russian;  // and in Russian
};

// GoogleTest finds this overload through the namespace of BadFile and uses it to print the
// parameter of a case. It has to stay in the same namespace as the type; without it the struct
// would be printed as raw bytes. PrintToString escapes line feeds and control characters in the
// file's text.
void PrintTo(const BadFile& c, std::ostream* os) {
  *os << c.option << " " << ::testing::PrintToString(c.text);
}

// Holds no state of its own: each case comes from GetParam(), and the suites instantiated below
// (Spectrum, Circuit, Netlist, Samples) all run the one test body that follows.
class BadFiles : public ::testing::TestWithParam<BadFile> {};

// Writes the case's text to a file, runs the case's program on it in both languages and compares
// the exit status, both output streams and the absence of a graph file. Standard error is compared
// as a whole, so a second message would fail the case as well as a different wording.
TEST_P(BadFiles, AreToldInOneLineWithStatusTwoAndNothingWritten) {
  const BadFile& c = GetParam();
  const std::string input = scratch_path("bad.txt"), graph = scratch_path("graph.png");
  std::ofstream(input, std::ios::binary) << c.text;
  for (const auto& [lang, message] :
       {std::pair{"--lang=en", c.message}, std::pair{"--lang=ru", c.russian}}) {
    std::vector<std::string> args = {std::string(c.option) + "=" + input, lang};
    // A spectrum run is also asked for a picture, which gives the last check something that could
    // have been written. Runs on a circuit or on samples get nothing beyond the input and the
    // language.
    if (std::string(c.option) == "--spectrum") args.push_back("--graph=" + graph);
    if (std::string(c.option) == "--netlist") args.push_back("--format=csv");
    const auto run = run_binary(c.binary, args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The prefix of a message is the file name of the binary without its directories, so it is
    // derived from the case's path and fits both programs.
    const std::string program = std::filesystem::path(c.binary).filename().string();
    EXPECT_EQ(run.err, program + ": " + input + message + "\n");
    // This relies on nothing else leaving a file at that path: one already there would fail the
    // check although the run wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(graph));
  }
}

// Plain pointers, since BadFile stores its binary as a const char* without owning it: what they
// point to must live as long as the tests do.
const char* const kSynthesis = SIGNAL_SYNTHESIS_BINARY;
const char* const kTransient = TRANSIENT_ANALYSIS_BINARY;

INSTANTIATE_TEST_SUITE_P(
    Spectrum, BadFiles,
    ::testing::Values(
        BadFile{kSynthesis, "--spectrum", "",
                ": harmonics 1-10: the file gives no harmonic: at least one amplitude must be "
                "non-zero, as on the input screen",
                ": гармоники 1-10: в файле нет ни одной гармоники: хотя бы одна амплитуда должна "
                "быть не 0, как на экране ввода"},
        BadFile{kSynthesis, "--spectrum", "# only a comment\n0 5\n",
                ": harmonics 1-10: every amplitude is 0: at least one must be non-zero, as on "
                "the input screen",
                ": гармоники 1-10: все амплитуды равны 0: хотя бы одна должна быть не 0, как на "
                "экране ввода"},
        // The line of the amplitudes, not the last line of the file.
        BadFile{kSynthesis, "--spectrum", "2 0 5\n0 5\n# the end\n",
                ":1: harmonics 1-10: every amplitude is 0: at least one must be non-zero, as on "
                "the input screen",
                ":1: гармоники 1-10: все амплитуды равны 0: хотя бы одна должна быть не 0, как на "
                "экране ввода"},
        BadFile{kSynthesis, "--spectrum", "1 1 0\n11 2 0\n",
                ":2: harmonic number: \"11\" is not a harmonic: 1 to 10, or 0 for the constant "
                "component",
                ":2: номер гармоники: \"11\" - не гармоника: от 1 до 10 или 0 для постоянной "
                "составляющей"},
        BadFile{kSynthesis, "--spectrum", "1 1 0\n\n3 -2 0\n",
                ":3: harmonic 3 amplitude: \"-2\": must not be negative",
                ":3: амплитуда гармоники 3: \"-2\": отрицательное значение недопустимо"},
        BadFile{kSynthesis, "--spectrum", "1 400.1\n",
                ":1: harmonic 1 amplitude: \"400.1\": beyond the limit, the magnitude may be at "
                "most 400",
                ":1: амплитуда гармоники 1: \"400.1\": вне допустимого диапазона, по модулю не "
                "больше 400"},
        BadFile{kSynthesis, "--spectrum", "1 1 -401\n",
                ":1: harmonic 1 initial phase: \"-401\": beyond the limit, the magnitude may be "
                "at most 400",
                ":1: начальная фаза гармоники 1: \"-401\": вне допустимого диапазона, по модулю не "
                "больше 400"},
        BadFile{kSynthesis, "--spectrum", "1 1\n0 1e2\n",
                ":2: constant component: \"1e2\": not a number as the input field takes it "
                "(digits, at most one \".\", a \"-\" only in front)",
                ":2: постоянная составляющая: \"1e2\": не число, какое принимает поле ввода "
                "(цифры, не больше одной \".\", \"-\" только впереди)"},
        BadFile{kSynthesis, "--spectrum", "1 12.3456\n",
                ":1: harmonic 1 amplitude: \"12.3456\": longer than the 6 characters the input "
                "field takes",
                ":1: амплитуда гармоники 1: \"12.3456\": длиннее 6 знаков, которые принимает поле "
                "ввода"},
        BadFile{kSynthesis, "--spectrum", "1 1\n1 2\n",
                ":2: harmonic 1: given twice (first on line 1)",
                ":2: гармоника 1: повторяется (впервые в строке 1)"},
        BadFile{
            kSynthesis, "--spectrum", "2\n",
            ":1: harmonic 2: an amplitude and an initial "
            "phase after the number (the phase may be left "
            "out)",
            ":1: гармоника 2: после номера амплитуда и начальная фаза (фазу можно не указывать)"},
        // The values of a line count, its comment does not; characters count, not bytes.
        BadFile{kSynthesis, "--spectrum",
                "1 1\n# " + std::string(300, 'x') + "\n2 1" + std::string(198, ' ') + "# x\n",
                ":3: line longer than 200 characters", ":3: строка длиннее 200 знаков"},
        BadFile{kSynthesis, "--spectrum", "1 " + Repeated("５", 100) + "\n",
                ":1: harmonic 1 amplitude: \"" + Repeated("５", 24) +
                    "...\": not a number as the input field takes it (digits, at most one "
                    "\".\", a \"-\" only in front)",
                ":1: амплитуда гармоники 1: \"" + Repeated("５", 24) +
                    "...\": не число, какое принимает поле ввода (цифры, не больше одной \".\", "
                    "\"-\" только впереди)"},
        // What would act on a terminal is shown as "?", a malformed byte too.
        BadFile{kSynthesis, "--spectrum", "1 1\n2 \x1b]0;title\x07\xff\n",
                ":2: harmonic 2 amplitude: \"?]0;title??\": not a number as the input field "
                "takes it (digits, at most one \".\", a \"-\" only in front)",
                ":2: амплитуда гармоники 2: \"?]0;title??\": не число, какое принимает поле "
                "ввода (цифры, не больше одной \".\", \"-\" только впереди)"},
        BadFile{kSynthesis, "--spectrum", "amplitude 1\n",
                ":1: harmonic number: \"amplitude\" is not a harmonic: 1 to 10, or 0 for the "
                "constant component",
                ":1: номер гармоники: \"amplitude\" - не гармоника: от 1 до 10 или 0 для "
                "постоянной составляющей"}));

INSTANTIATE_TEST_SUITE_P(
    Circuit, BadFiles,
    ::testing::Values(
        BadFile{
            kTransient, "--circuit", "",
            ": tk: the duration is 0 or not given: it must be above 0, as on the input "
            "screen",
            ": tk: время процесса 0 или не задано: оно должно быть больше 0, как на экране ввода"},
        BadFile{kTransient, "--circuit", "tk 5\na10 3\n",
                ": a11, a12, a21, a22: all four are 0: one at least must not be, as on the "
                "input screen",
                ": a11, a12, a21, a22: все четыре равны 0: хотя бы один должен быть не 0, как на "
                "экране ввода"},
        BadFile{kTransient, "--circuit", "a11 0\ntk 0\na12 1\n",
                ":2: tk: the duration is 0 or not given: it must be above 0, as on the input "
                "screen",
                ":2: tk: время процесса 0 или не задано: оно должно быть больше 0, как на экране "
                "ввода"},
        BadFile{kTransient, "--circuit", "tk 1\na12 0\na21 0\niL0 1\n",
                ":3: a11, a12, a21, a22: all four are 0: one at least must not be, as on the "
                "input screen",
                ":3: a11, a12, a21, a22: все четыре равны 0: хотя бы один должен быть не 0, как на "
                "экране ввода"},
        // One byte order mark is no word of the file; a second one is.
        BadFile{kTransient, "--circuit", "\xEF\xBB\xBF\xEF\xBB\xBFtk 1\na11 1\n",
                ":1: \"\xEF\xBB\xBFtk\": no such value: the names are tk, a10, a11, a12, a20, a21, "
                "a22, Uc0, iL0",
                ":1: \"\xEF\xBB\xBFtk\": такого значения нет: есть tk, a10, a11, a12, a20, a21, "
                "a22, Uc0, iL0"},
        BadFile{kTransient, "--circuit", "tk 5\nR 10\n",
                ":2: \"R\": no such value: the names are tk, a10, a11, a12, a20, a21, a22, Uc0, "
                "iL0",
                ":2: \"R\": такого значения нет: есть tk, a10, a11, a12, a20, a21, a22, Uc0, iL0"},
        BadFile{kTransient, "--circuit", "tk -1\n", ":1: tk: \"-1\": must not be negative",
                ":1: tk: \"-1\": отрицательное значение недопустимо"},
        BadFile{kTransient, "--circuit", "tk 1\na11 = 1000000\n",
                ":2: a11: \"1000000\": beyond the limit, the magnitude may be at most 999999",
                ":2: a11: \"1000000\": вне допустимого диапазона, по модулю не больше 999999"},
        BadFile{kTransient, "--circuit", "tk five\n",
                ":1: tk: \"five\": not a number as the input field takes it (digits, at most "
                "one \".\", a \"-\" only in front)",
                ":1: tk: \"five\": не число, какое принимает поле ввода (цифры, не больше одной "
                "\".\", \"-\" только впереди)"},
        BadFile{kTransient, "--circuit", "tk 1\ntk 2\n", ":2: tk: given twice (first on line 1)",
                ":2: tk: повторяется (впервые в строке 1)"},
        BadFile{kTransient, "--circuit", "tk = = 1\n", ":1: more than one \"=\" on the line",
                ":1: в строке больше одного \"=\""},
        BadFile{kTransient, "--circuit", "a11 -1 2\n",
                ":1: a11: one value after the name, no more and no less",
                ":1: a11: после имени одно значение, не больше и не меньше"},
        BadFile{kTransient, "--circuit", std::string(201, ' ') + "\n",
                ":1: line longer than 200 characters", ":1: строка длиннее 200 знаков"}));

// The series RLC circuit of examples/series_rlc.cir, lines 2 to 5, for the netlists below.
const std::string kSeries = "V1 in 0 DC 100\nR1 in a 10\nL1 a b 0.1\nC1 b 0 1m\n";

INSTANTIATE_TEST_SUITE_P(
    Netlist, BadFiles,
    ::testing::Values(
        BadFile{kTransient, "--netlist", "t\nQ1 1 2 3\n",
                ":2: \"Q1\": unknown element: R, C, L, V and I are read",
                ":2: \"Q1\": неизвестный элемент: читаются R, C, L, V и I"},
        BadFile{kTransient, "--netlist", "t\n.model x d\n",
                ":2: \".model\": a card not read here: .tran, .ic and .end are",
                ":2: \".model\": такая карта здесь не читается: читаются .tran, .ic и .end"},
        BadFile{kTransient, "--netlist", "t\n" + kSeries + "C2 b 0 1m\n.tran 1m 1\n",
                ":6: C2: a second capacitor (the first is C1 on line 5): the program's circuits "
                "have exactly one",
                ":6: C2: второй конденсатор (первый - C1 в строке 5): в цепях программы он ровно "
                "один"},
        BadFile{kTransient, "--netlist", "t\n" + kSeries + "L2 b 0 1m\n.tran 1m 1\n",
                ":6: L2: a second inductor (the first is L1 on line 4): the program's circuits "
                "have exactly one",
                ":6: L2: вторая катушка (первая - L1 в строке 4): в цепях программы она ровно "
                "одна"},
        BadFile{kTransient, "--netlist", "t\nV1 in 0 DC 100\nR1 in a 10\nL1 a 0 0.1\n.tran 1m 1\n",
                ": capacitor: the netlist has none: the program's circuits have exactly one",
                ": конденсатор: в схеме его нет: в цепях программы он ровно один"},
        BadFile{kTransient, "--netlist", "t\nV1 in 0 DC 100\nR1 in a 10\nC1 a 0 1u\n.tran 1m 1\n",
                ": inductor: the netlist has none: the program's circuits have exactly one",
                ": катушка: в схеме её нет: в цепях программы она ровно одна"},
        BadFile{kTransient, "--netlist", "t\nV1 in 0 DC 100\nR1 in a 0\nL1 a b 0.1\nC1 b 0 -1m\n",
                ":3: R1: the value must be above 0", ":3: R1: значение должно быть больше 0"},
        BadFile{kTransient, "--netlist", "t\n" + kSeries + "R2 b c 5\n.tran 1m 1\n",
                ":6: R2: node c has no other connection",
                ":6: R2: у узла c нет другого соединения"},
        BadFile{kTransient, "--netlist", "t\n" + kSeries + "R2 x y 5\nR3 y x 5\n.tran 1m 1\n",
                ":6: R2: its part of the circuit (R2, R3) is not connected to the reference node 0",
                ":6: R2: его часть цепи (R2, R3) не соединена с опорным узлом 0"},
        BadFile{kTransient, "--netlist",
                "t\nV1 in 0 DC 100\nC1 in 0 1u\nR1 in a 10\nL1 a 0 0.1\n.tran 1m 1\n",
                ":3: C1: a loop of the capacitor with voltage sources only (V1, C1): its voltage "
                "is then not a state variable",
                ":3: C1: контур конденсатора только с источниками напряжения (V1, C1): его "
                "напряжение тогда не переменная состояния"},
        BadFile{kTransient, "--netlist",
                "t\nI1 0 a 1\nL1 a b 0.1\nR1 b 0 10\nC1 b 0 1m\n.tran 1m 1\n",
                ":3: L1: a cutset of the inductor with current sources only (I1, L1): its current "
                "is then not a state variable",
                ":3: L1: сечение катушки только с источниками тока (I1, L1): её ток тогда не "
                "переменная состояния"},
        BadFile{kTransient, "--netlist", "t\n" + kSeries + "V2 in 0 5\n.tran 1m 1\n",
                ":6: V2: a loop of voltage sources only (V1, V2): the circuit has no solution",
                ":6: V2: контур только из источников напряжения (V1, V2): у цепи нет решения"},
        BadFile{kTransient, "--netlist", "t\nI1 0 x 1\nI2 x 0 2\n" + kSeries + ".tran 1m 1\n",
                ":2: I1: a cutset of current sources only (I1, I2): the circuit has no solution",
                ":2: I1: сечение только из источников тока (I1, I2): у цепи нет решения"},
        BadFile{kTransient, "--netlist",
                "t\nV1 in 0 DC 100\nR1 in a 10\nL1 a b 0.1\nC1 b 0 1n\n.tran 1m 1\n",
                ": a12: 1e+09: beyond the input limit, the magnitude may be at most 999999",
                ": a12: 1e+09: вне допустимого диапазона поля ввода, по модулю не больше 999999"},
        BadFile{kTransient, "--netlist", "t\n" + kSeries,
                ": .tran: no .tran card: its TSTOP is the duration tk",
                ": .tran: нет карты .tran: её TSTOP - время процесса tk"},
        BadFile{kTransient, "--netlist", "t\n" + kSeries + ".tran 1m\n",
                ":6: .tran: the card is \".tran TSTEP TSTOP [TSTART [TMAX]] [UIC]\", with TSTEP "
                "and TSTOP above 0",
                ":6: .tran: карта пишется \".tran TSTEP TSTOP [TSTART [TMAX]] [UIC]\", TSTEP и "
                "TSTOP больше 0"},
        BadFile{kTransient, "--netlist", "t\nV1 in 0 DC 100\nR1 in a 10x5\n",
                ":3: R1: \"10x5\": not a value (a number with a SPICE suffix, as 10k or 4.7uF)",
                ":3: R1: \"10x5\": не значение (число с суффиксом SPICE, например 10k или 4.7uF)"},
        BadFile{kTransient, "--netlist", "t\nV1 in 0 AC 1\n",
                ":2: V1: two nodes and a value after the name, as \"V1 1 0 DC 10\"",
                ":2: V1: после имени два узла и значение, например \"V1 1 0 DC 10\""},
        BadFile{kTransient, "--netlist", "t\n" + kSeries + ".ic v(zz)=1\n.tran 1m 1\n",
                ":6: .ic: \"zz\": no element is connected to that node",
                ":6: .ic: \"zz\": к такому узлу не подключён ни один элемент"},
        BadFile{kTransient, "--netlist", "t\nR1 a-b 0 1\n",
                ":2: R1: \"a-b\": a node's name is letters and digits",
                ":2: R1: \"a-b\": имя узла - буквы и цифры"},
        BadFile{kTransient, "--netlist", "t\n+ R1 1 0 5\n",
                ":2: a \"+\" line with no line before it to continue",
                ":2: строка \"+\" без строки перед ней, которую она продолжает"}));

}  // namespace

// Ten harmonics and a constant component have 10 * 2 + 1 = 21 unknowns, hence the least number of
// samples. The last case has 22, 11 of 400 and 11 of -400: each is within the limit, but harmonic
// 1 of such a wave is 4 * 400 / (22 * sin(pi / 22)) = 511.03, so the limit has to be applied after
// the analysis as well. The names from the unnamed namespace above remain usable here, after its
// end.
INSTANTIATE_TEST_SUITE_P(
    Samples, BadFiles,
    ::testing::Values(
        BadFile{kSynthesis, "--samples", "1\n2\n3\n",
                ": sample: 3 samples: one period needs at least 21",
                ": отсчёт: отсчётов 3: на период нужно не меньше 21"},
        BadFile{kSynthesis, "--samples", "1\n1 2\n", ":2: sample: one value a line",
                ":2: отсчёт: одно значение в строке"},
        BadFile{kSynthesis, "--samples",
                "400\n400\n400\n400\n400\n400\n400\n400\n400\n400\n400\n"
                "-400\n-400\n-400\n-400\n-400\n-400\n-400\n-400\n-400\n-400\n-400\n",
                ": harmonic 1 amplitude: 511.03 after the analysis: beyond the limit, the "
                "magnitude may be at most 400",
                ": амплитуда гармоники 1: после разложения 511.03: вне допустимого диапазона, по "
                "модулю не больше 400"}));

// The file's size counts characters, as its lines do, and a file too large is told at the line
// where it goes past the limit.
TEST(Batch, TheFilesSizeCountsCharactersAndNamesTheLine) {
  // Each repeated line has 2 + 98 + 1 = 101 characters but 199 bytes, as "Ж" takes two in UTF-8.
  // The 6,000 lines come to 1,194,000 bytes, above 1,048,576, and to 606,000 characters, below it:
  // the file is accepted only if characters are counted.
  const std::string input = scratch_path("large.txt");
  // 1.8 MB, but 600,000 characters: read.
  std::ofstream(input, std::ios::binary) << "1 1\n"
                                         << Repeated("# " + Repeated("Ж", 98) + "\n", 6000);
  auto run = run_binary(kSynthesis, {"--spectrum=" + input, "--lang=en"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Replaces the first file. The added lines are comments, which the limit on a line's length
  // leaves out, so the size is the only fault. 1,100 lines of 1,001 characters make 1,101,100,
  // enough for the limit to be passed before the file ends.
  std::ofstream(input, std::ios::binary) << "1 1\n# a line\n"
                                         << Repeated("#" + std::string(999, 'x') + "\n", 1100);
  run = run_binary(kSynthesis, {"--spectrum=" + input, "--lang=en"});
  EXPECT_EQ(run.status, 2);
  // 1,048,576 characters: 13 on lines 1 and 2, 1,047 lines of 1,001, then 516 of line 1,050.
  EXPECT_EQ(run.err, "signal_synthesis: " + input +
                         ":1050: larger than 1048576 characters, not a data file\n");
}

// The spectrum a samples file gives is a spectrum file: the spectrum batch reads it back.
TEST(SamplesBatch, PrintsASpectrumFileThatTheSpectrumBatchReads) {
  // Goes full circle: a sum of known harmonics is sampled, analysed by --samples, and the printed
  // output is saved and given to --spectrum. The output must therefore be a valid input file, its
  // comment lines included.
  const std::string samples = scratch_path("samples.txt"), spectrum = scratch_path("out.txt");
  {
    // The block ends the stream's life, so the samples are flushed and the file closed before the
    // program reads it.
    std::ofstream out(samples);
    out << "# 3 sin x - 1.5 cos 2x + 0.25\n";
    for (int n = 0; n < 72; ++n) {
      // Steps of 360 / 72 = 5 degrees. n stops at 71, because x = 2 pi is already the first sample
      // of the next period and would distort the analysis if it were included.
      const double x = 2 * 3.14159265358979 * n / 72;
      char line[32];
      // No value exceeds 3 + 1.5 + 0.25 = 4.75 in magnitude, so the text, its line feed and the
      // terminating zero fit the buffer easily.
      std::snprintf(line, sizeof line, "%.3f\n", 3 * std::sin(x) - 1.5 * std::cos(2 * x) + 0.25);
      out << line;
    }
  }
  auto run = run_binary(SIGNAL_SYNTHESIS_BINARY, {"--samples=" + samples, "--lang=en"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The samples hold three decimals: what is left of their rounding is no more than that.
  EXPECT_TRUE(run.out.starts_with("# the spectrum of one period of 72 samples (" + samples +
                                  "), signal_synthesis --samples\n"
                                  "# RMS value of what harmonics 1-10 leave out: 0.0002"))
      << run.out;
  // The constant comes first as number 0, then number, amplitude and phase of each harmonic. -1.5
  // cos 2x equals 1.5 sin(2x - 90°), hence "2 1.5 -90". Harmonic 3 is absent from the signal, and
  // its line must read 0 for the phase as well, not an angle left over from rounding. The line
  // feed in front ties the match to the start of a line.
  EXPECT_NE(run.out.find("\n0 0.25\n1 3 0\n2 1.5 -90\n3 0 0\n"), std::string::npos) << run.out;
  std::ofstream(spectrum) << run.out;
  run = run_binary(SIGNAL_SYNTHESIS_BINARY, {"--spectrum=" + spectrum});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("angle_deg,")) << run.out;

  // It prints nothing but the spectrum, and runs without a screen.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--samples=" + samples, "--format=json"},
                                             {"--samples=" + samples, "--frontend=headless"}}) {
    // The samples file is the one accepted above, so the second option alone causes the refusal;
    // it is also the label of a failure.
    run = run_binary(SIGNAL_SYNTHESIS_BINARY, args);
    EXPECT_EQ(run.status, 2) << args[1];
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// The example of a square wave is what --samples makes of its samples, value for value.
TEST(SamplesBatch, TheSquareWaveExampleIsTheAnalysisOfItsSamples) {
  const std::string examples = std::string(PROJECT_SOURCE_DIR) + "/examples/";
  const auto run = run_binary(SIGNAL_SYNTHESIS_BINARY,
                              {"--samples=" + examples + "square_wave_samples.txt", "--lang=en"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Keeps the data lines in their order and drops blank lines and comments. The comments have to
  // go because the program's output names the path of the samples file in its heading, which
  // depends on where the sources lie. Every kept line ends in a line feed, so a missing one at the
  // end of the file makes no difference.
  const auto values = [](const std::string& text) {
    std::string lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') lines += line + "\n";
    return lines;
  };
  EXPECT_EQ(values(run.out), values(read_file(examples + "square_wave.txt")));
  // Two texts without data lines would be equal as well; this makes sure there is something to
  // compare. Harmonic 1 of a square wave between -1 and 1 is 4 / pi = 1.2732, which has exactly
  // the 6 characters an amplitude may have.
  EXPECT_NE(values(run.out).find("\n1 1.2732 0\n"), std::string::npos) << run.out;
}
