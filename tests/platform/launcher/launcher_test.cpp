// The command line of the programs, through the real binaries.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp866.h"
#include "platform/frontend_text_error.h"
#include "platform/headless/headless_frontend.h"
#include "platform/launcher/launcher.h"
#include "tests/support/json_value.h"
#include "tests/support/run_binary.h"

namespace {

using test_support::run_binary;

const std::vector<std::string> kBinaries = {SIGNAL_SYNTHESIS_BINARY, TRANSIENT_ANALYSIS_BINARY};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Counts line breaks, not pieces of text: "a\nb" gives 1 and "a" gives 0. A check for exactly one
// line therefore also demands that the message ends its line.
int lines(const std::string& text) {
  int count = 0;
  for (char ch : text) count += ch == '\n';
  return count;
}

TEST(Launcher, HelpAndVersionPrintAndSucceed) {
  for (const std::string& binary : kBinaries) {
    auto help = run_binary(binary, {"--help", "--lang=en"});
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"Usage:", "--frontend=terminal|headless|window", "--keys=SCRIPT",
                             "--dump=FILE", "--png=FILE", "--png-cell-width=8|9", "--no-animation",
                             "--graphics=sixel|kitty|braille", "--lang=ru|en", "LC_MESSAGES"})
      EXPECT_TRUE(contains(help.out, part)) << part;
    // In Russian, the course's language and the tests' locale, the options stand as they are.
    auto russian = run_binary(binary, {"--help"});
    EXPECT_EQ(russian.status, 0);
    for (const char* part : {"Использование:", "--frontend=terminal|headless|window", "--keys=",
                             "--dump=", "--png=", "--png-cell-width=8|9", "--no-animation",
                             "--graphics=sixel|kitty|braille", "--lang=ru|en", "LC_MESSAGES"})
      EXPECT_TRUE(contains(russian.out, part)) << part;
    // The version line must hold the binary's file name, which is what follows the last slash. In
    // a path without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is
    // taken.
    auto version = run_binary(binary, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(lines(version.out), 1);
    EXPECT_TRUE(contains(version.out, binary.substr(binary.rfind('/') + 1)));
  }
}

// --help fits a terminal of 80 columns in both languages, its example cut only where a shell
// goes on with the next line.
TEST(Launcher, HelpFitsEightyColumns) {
  for (const std::string& binary : kBinaries) {
    for (const char* lang : {"--lang=ru", "--lang=en"}) {
      const std::string help = run_binary(binary, {"--help", lang}).out;
      std::size_t begin = 0;
      // The condition finds the next line break and the step moves past it, so each ended line is
      // measured without its break. The limit is on characters and not bytes, since a Cyrillic
      // letter takes two bytes in UTF-8.
      for (std::size_t end; (end = help.find('\n', begin)) != std::string::npos; begin = end + 1)
        EXPECT_LE(platform::utf8_length(help.substr(begin, end - begin)), 80u)
            << binary << " " << lang << ": " << help.substr(begin, end - begin);
    }
  }
}

TEST(Launcher, CommandLinesThatCannotRunFailWithOneLineNamingTheProblem) {
  struct Case {
    std::vector<std::string> args;
    // A part the message must contain: the offending word or value, or the option that would have
    // made the command line valid.
    std::string named;
  };
  // The window rows depend on the build: with the window front end compiled in, a dump is refused
  // with a pointer to headless; without it, the front end itself is the problem.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--frontend=headless", "extra"}, "extra"},
      {{"--frontend=x"}, "'x'"},
      {{"--frontend"}, "--frontend"},
      {{"--graphics=ascii", "--frontend=headless"}, "'ascii'"},
      {{"--frontend=headless", "--keys=Enter Foo"}, "'Foo'"},
      {{"--frontend=headless", "--keys=\"open"}, "\"open"},
      {{"--frontend=headless", "--dump="}, "--dump"},
      {{"--frontend=headless", "--png-cell-width=7"}, "'7'"},
      {{"--frontend=headless", "--lang=de"}, "'de'"},
      {{"--frontend=headless", "--lang"}, "--lang"},
      {{"--frontend=window", "--aspect=16:9"}, "'16:9'"},
      {{"--frontend=headless", "--aspect=square"}, "--frontend=window"},
      {{"--frontend=terminal", "--png-cell-width=9"}, "--frontend=headless"},
#ifdef HAVE_WINDOW_FRONTEND
      {{"--frontend=window", "--dump=x.json"}, "--frontend=headless"},
#else
      {{"--frontend=window"}, "window"},
#endif
      {{"--frontend=terminal", "--keys=Enter"}, "--frontend=headless"},
      {{}, "--frontend=headless"},  // standard input is not a terminal
      {{"--frontend=terminal"}, "--frontend=headless"},
  };
  for (const Case& c : cases) {
    std::string dump = test_support::scratch_path("never.json");
    std::vector<std::string> args = c.args;
    // Only headless rows get a dump file, since for the other front ends --dump would be a second
    // error that could hide the one under test. The loop reads c.args and appends to the copy,
    // because growing a vector while iterating over it invalidates the iterators.
    for (const std::string& arg : c.args)
      if (arg == "--frontend=headless") args.push_back("--dump=" + dump);
    auto run = run_binary(SIGNAL_SYNTHESIS_BINARY, args);
    SCOPED_TRACE(run.err);
    // Status 2 stands for a command line that cannot run; a run that started and then failed gives
    // 1, as the tests of unwritable files below expect.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(lines(run.err), 1);
    EXPECT_TRUE(contains(run.err, c.named));
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(test_support::read_file(dump).empty()) << "the program must not have run";
  }
}

// What the command line holds is quoted in the message, but nothing of it that would act on the
// terminal: an escape sequence in a key script or an option would set the title or clear it.
TEST(Launcher, ErrorsNeverCopyControlCharactersToStandardError) {
  // Byte 0x9b is the one-byte form of the escape and bracket that open a control sequence. The
  // literal is split after it because the 2 would otherwise be read as one more digit of the hex
  // escape.
  const std::string title = "\x1b]0;title\x07", clear =
                                                    "\x1b[2J\x9b"
                                                    "2J";
  // The rows reach the message by different ways: an unknown key name, a text that is never
  // closed, a text refused for a character outside the code page with the sequence right behind
  // it, and an unknown option.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--frontend=headless", "--keys=" + title},
           {"--frontend=headless", "--keys=\"" + clear},
           {"--frontend=headless", "--keys=\"\xd0\x96€" + title + "\""},
           {"--" + clear}}) {
    auto run = run_binary(SIGNAL_SYNTHESIS_BINARY, args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(lines(run.err), 1);
    // The last character is left out because it is the line break that ends the message, itself
    // below 0x20. The cast matters where char is signed: bytes from 0x80 up, as in Cyrillic or the
    // euro sign, would be negative and count as control characters.
    for (char ch : run.err.substr(0, run.err.size() - 1))
      EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
          << testing::PrintToString(run.err);
    // The same control character as 0x9b, written as two bytes of UTF-8, must not appear either,
    // which the byte test above would let through.
    EXPECT_EQ(run.err.find("\xc2\x9b"), std::string::npos);
    // Each control character is shown as a question mark and the rest stays readable: the escape,
    // "]0;title" and the bell come out as "?]0;title?".
    EXPECT_TRUE(contains(run.err, "?]0;title?") || contains(run.err, "?[2J")) << run.err;
  }
}

TEST(Launcher, HeadlessRunWritesTheDumpAndThePicture) {
  for (const std::string& binary : kBinaries) {
    const std::string dump = test_support::scratch_path("screen.json");
    const std::string png = test_support::scratch_path("screen.png");
    // The script ends with F10 so that the program leaves by its own exit; a script that merely
    // ran out would not count as ended.
    auto run = run_binary(binary, {"--frontend=headless", "--keys=Esc \"да\" F10", "--dump=" + dump,
                                   "--png=" + png, "--no-animation"});
    EXPECT_EQ(run.status, 0) << run.err;
    auto json = test_support::parse_json(test_support::read_file(dump));
    EXPECT_TRUE(json["mode"].number() == 0 || json["mode"].number() == 11);
    EXPECT_TRUE(json["ended"].boolean());  // F10 is the exit
    EXPECT_TRUE(json["cursor"].has("row") && json["cursor"].has("col") &&
                json["cursor"].has("visible"));
    ASSERT_EQ(json["text"].array().size(), 25u);
    ASSERT_EQ(json["attr"].array().size(), 25u);
    // One row of attributes is 160 characters, two for each of 80 columns.
    EXPECT_EQ(json["attr"][0].string().size(), 160u);
    // Pixels are in the dump exactly when the screen is in mode 11; in mode 0 the key must be
    // absent, not just empty.
    EXPECT_EQ(json.has("pixels"), json["mode"].number() == 11);
    // A PNG file opens with one non-text byte, so the letters are compared from index 1.
    EXPECT_EQ(test_support::read_file(png).substr(1, 3), "PNG");
    std::remove(dump.c_str());
    std::remove(png.c_str());
  }
}

// The first line of the main screen of a headless run through the binary, with the locale
// variables given (the rest cleared) and the arguments after them.
std::string FirstLine(const std::vector<std::string>& locale, std::vector<std::string> args) {
  const std::string dump = test_support::scratch_path("language.json");
  // env reads its arguments in order: first the -u options, then NAME=value pairs, then the
  // command. The three variables are removed first so that the locale of whoever runs the tests
  // cannot decide the result.
  std::vector<std::string> command = {"-u", "LC_ALL", "-u", "LC_MESSAGES", "-u", "LANG"};
  command.insert(command.end(), locale.begin(), locale.end());
  command.push_back(SIGNAL_SYNTHESIS_BINARY);
  command.insert(command.end(), {"--frontend=headless", "--dump=" + dump});
  command.insert(command.end(), args.begin(), args.end());
  auto run = run_binary("/usr/bin/env", command);
  EXPECT_EQ(run.status, 0) << run.err;
  auto json = test_support::parse_json(test_support::read_file(dump));
  std::remove(dump.c_str());
  return json["text"][0].string();
}

TEST(Launcher, LanguageComesFromTheOptionOrElseFromTheLocale) {
  // Both labels are matched with their blanks, from the first column of the row.
  const std::string russian = "  F1-ПОМОЩЬ  ", english = "   F1-HELP   ";
  // The rows fix the order of precedence: --lang beats every variable, LC_ALL beats LC_MESSAGES,
  // and LC_MESSAGES beats LANG. No locale, C or POSIX gives Russian, and a locale of a third
  // language gives English.
  const struct {
    std::vector<std::string> locale;
    std::vector<std::string> args;
    std::string starts;
  } cases[] = {
      {{}, {}, russian},
      {{"LANG=C.UTF-8"}, {}, russian},
      {{"LANG=POSIX"}, {}, russian},
      {{"LANG=ru_RU.UTF-8"}, {}, russian},
      {{"LANG=en_GB.UTF-8"}, {}, english},
      {{"LANG=de_DE.UTF-8"}, {}, english},
      {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, {}, english},
      {{"LC_MESSAGES=en_US.UTF-8", "LC_ALL=ru_RU.UTF-8"}, {}, russian},
      {{"LC_ALL=", "LANG=fr_FR.UTF-8"}, {}, english},  // an empty variable counts as not set
      {{"LANG=de_DE.UTF-8"}, {"--lang=ru"}, russian},
      {{}, {"--lang=en"}, english},
  };
  for (const auto& c : cases) {
    std::string locale;
    for (const std::string& variable : c.locale) locale += variable + " ";
    for (const std::string& arg : c.args) locale += arg + " ";
    SCOPED_TRACE(locale);
    EXPECT_TRUE(FirstLine(c.locale, c.args).starts_with(c.starts));
  }
}

// The width of a PNG, from its header.
std::uint32_t png_width(const std::string& png) {
  // The width is a big-endian number in bytes 16 to 19, after the 8-byte signature and the length
  // and type of the first chunk. Anything shorter than 24 bytes cannot hold both width and height
  // and gives 0, which matches no expected width.
  if (png.size() < 24) return 0;
  std::uint32_t width = 0;
  // For 640 the bytes are 0, 0, 2 and 0x80, and the last step gives 2 << 8 | 0x80 = 640. Without
  // the cast a signed char of 0x80 would be extended with ones and spoil the upper bits.
  for (std::size_t i = 16; i < 20; ++i) width = width << 8 | static_cast<std::uint8_t>(png[i]);
  return width;
}

TEST(Launcher, PictureTakesTheCellWidthAsked) {
  // The picture is 80 cells wide, so 8 pixels a cell give 640 and 9 give 720. The row without the
  // option fixes 8 as the default.
  const struct {
    std::vector<std::string> args;
    std::uint32_t width;
  } cases[] = {{{}, 640}, {{"--png-cell-width=8"}, 640}, {{"--png-cell-width=9"}, 720}};
  for (const auto& c : cases) {
    const std::string png = test_support::scratch_path("cells.png");
    std::vector<std::string> args = {"--frontend=headless", "--keys=F10", "--png=" + png};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto run = run_binary(SIGNAL_SYNTHESIS_BINARY, args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(png_width(test_support::read_file(png)), c.width);
    std::remove(png.c_str());
  }
}

TEST(Launcher, UnwritablePictureFailsTheRun) {
  // The command line is valid and the run itself starts, so the failure to write gives status 1
  // and not 2.
  auto run = run_binary(SIGNAL_SYNTHESIS_BINARY,
                        {"--frontend=headless", "--dump=/nonexistent/dir/screen.json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(contains(run.err, "/nonexistent/dir/screen.json"));
}

// A file-size limit stops the writing half-way: the run fails, naming the file, and the old
// dump or picture is still there, whole.
TEST(Launcher, PictureThatCannotBeWrittenWholeLeavesTheOldOne) {
  for (const char* option : {"--dump=", "--png="}) {
    const std::string file = test_support::scratch_path("old_screen");
    { std::ofstream(file) << "old"; }
    // prlimit caps each file the program writes at 1000 bytes, and the attributes of a dump alone
    // take 25 × 160 = 4000. Going over the limit also raises a signal that by default kills the
    // process, so status 1 with a message shows that the program outlived it and reported the
    // failed write.
    auto run = run_binary("/usr/bin/prlimit",
                          {"--fsize=1000", SIGNAL_SYNTHESIS_BINARY, "--frontend=headless",
                           "--keys=F10", option + file, "--lang=en"});
    EXPECT_EQ(run.status, 1) << option;
    EXPECT_TRUE(contains(run.err, "cannot write " + file + ": File too large")) << run.err;
    // The old content must survive byte for byte, so a partly written file may not take its place.
    EXPECT_EQ(test_support::read_file(file), "old");
    std::remove(file.c_str());
  }
}

// The errors of the command line and of the run speak the run's language, whichever place --lang
// has on the line; their content and status are the same in both.
TEST(Launcher, ErrorsSpeakTheLanguageOfTheRun) {
  const std::string missing = test_support::scratch_path("no/such/dir/screen.json");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string english, russian;
  } cases[] = {
      {{"--bogus"},
       2,
       "unknown option '--bogus' (see --help)",
       "неизвестный параметр '--bogus' (см. --help)"},
      {{"--frontend=x"},
       2,
       "invalid value 'x' for --frontend (terminal|headless|window)",
       "недопустимое значение 'x' параметра --frontend (terminal|headless|window)"},
      {{"--png"},
       2,
       "option '--png' needs a value: --png=...",
       "параметру '--png' нужно значение: --png=..."},
      {{"--frontend=headless", "--dump="},
       2,
       "option '--dump' needs a file name",
       "параметру '--dump' нужно имя файла"},
      {{"--frontend=headless", "--aspect=square"},
       2,
       "--aspect needs --frontend=window",
       "--aspect требует --frontend=window"},
      {{"--format=json"}, 2, "--format needs --spectrum=FILE", "--format требует --spectrum=ФАЙЛ"},
      {{"--spectrum=x", "--png=y"},
       2,
       "--spectrum runs without a screen: it cannot go with --png",
       "--spectrum работает без экрана: с ним нельзя задать --png"},
      {{"--frontend=headless", "--keys=Enter #256"},
       2,
       "key script: key code must be 0-255: '#256'",
       "сценарий клавиш: код клавиши должен быть от 0 до 255: '#256'"},
      {{"--frontend=headless", "--keys=\"ŉ\""},
       2,
       "key script: character 'ŉ' is not in the code page, in '\"ŉ\"'",
       "сценарий клавиш: знака 'ŉ' нет в кодовой странице, в '\"ŉ\"'"},
      {{"--frontend=headless", "--dump=" + missing},
       1,
       "cannot write " + missing + ": No such file or directory",
       "не удалось записать " + missing + ": нет такого файла или каталога"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    for (const char* lang : {"--lang=en", "--lang=ru"}) {
      // One side is made a std::string so that the characters are compared; two plain literals
      // would be compared by address.
      const std::string& expected = lang == std::string("--lang=en") ? c.english : c.russian;
      for (bool first : {true, false}) {
        std::vector<std::string> args = c.args;
        // With --lang last, the faulty argument comes before it, yet the message must already be
        // in that language. The row with a bare --png also shows that the next argument is not
        // taken as its value.
        args.insert(first ? args.begin() : args.end(), lang);
        auto run = run_binary(SIGNAL_SYNTHESIS_BINARY, args);
        EXPECT_EQ(run.status, c.status);
        // The whole of standard error is compared, program name and line break included, so an
        // extra line or a changed word fails the test.
        EXPECT_EQ(run.err, "signal_synthesis: " + expected + "\n");
      }
    }
  }
}

// Records how the front end was closed.
struct ClosingFrontend : platform::HeadlessFrontend {
  using HeadlessFrontend::HeadlessFrontend;
  // Replaces the base class's closing and does not call it, so nothing is written at the end of a
  // run.
  void close(const platform::Adapter&, bool ended) override { closed.push_back(ended); }
  // One entry for each call, in order. Comparing it with a one-element vector checks both the flag
  // and that close was called exactly once.
  std::vector<bool> closed;
};

TEST(Launcher, RunEndsByExitRoutineByExhaustedScriptOrByError) {
  struct Case {
    const char* what;
    platform::ProgramBody body;
    bool ended;
    std::string error;
  };
  // A small program body that shows the first byte of each key in the top left cell until F10
  // arrives. The loop has no return: F10 leaves it by throwing ProgramEnded, and a script that has
  // run out can leave it only by an exception from one of the calls inside.
  auto wait_for_keys = [](platform::Adapter& adapter, platform::Frontend& frontend) {
    for (;;) {
      auto key = frontend.next_key(std::nullopt);
      if (key == platform::function_key(10)) throw platform::ProgramEnded{};
      adapter.set_cell(0, platform::make_cell(static_cast<std::uint8_t>((*key)[0]), 0x07));
    }
  };
  const Case cases[] = {
      {"exit routine", wait_for_keys, true, ""},
      {"script used up",
       [&](auto& adapter, auto& frontend) {
         // Takes the single 'a' of the script, so the wait that follows starts with no keys left.
         // The result must be neither ended nor an error.
         frontend.next_key(std::nullopt);
         wait_for_keys(adapter, frontend);
       },
       false, ""},
      {"error", [](auto&, auto&) { throw std::runtime_error("overflow"); }, false, "overflow"},
      {"foreign exception", [](auto&, auto&) { throw 42; }, false, "unexpected failure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets the key 'a', but only the one that should end gets F10 after it; in the
    // others nothing can trigger the exit routine.
    std::vector<platform::KeyString> keys = {platform::ordinary_key('a')};
    if (c.ended) keys.push_back(platform::function_key(10));
    ClosingFrontend frontend(keys);
    auto adapter = std::make_unique<platform::Adapter>();
    // No language is passed here, and the fallback for an exception of an unknown type is expected
    // in English. An exception derived from std::exception keeps its own text, here "overflow".
    auto result = platform::run_program(c.body, *adapter, frontend);
    EXPECT_EQ(result.ended, c.ended);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(frontend.closed, std::vector<bool>{c.ended});
  }
  // In the run's language: the fallback, and a failure of the front end told from its table.
  const struct {
    platform::ProgramBody body;
    const char* english;
    const char* russian;
  } told[] = {
      {[](auto&, auto&) { throw 42; }, "unexpected failure", "непредвиденный сбой"},
      {[](auto&, auto&) {
         // The error carries a pointer to a member of the text tables and not a finished text. The
         // choice of language is thus left to run_program, and the same body can be told in either
         // one.
         throw platform::FrontendTextError(&platform::FrontendTexts::terminal_gone);
       },
       "the terminal is gone", "терминал пропал"},
  };
  for (const auto& c : told) {
    SCOPED_TRACE(c.english);
    for (const auto& [language, text] : {std::pair{platform::Language::kEnglish, c.english},
                                         std::pair{platform::Language::kRussian, c.russian}}) {
      // The front end and the adapter are made anew for each language, so that neither the
      // consumed script nor the screen of one run reaches the next.
      ClosingFrontend frontend({platform::ordinary_key('a')});
      auto adapter = std::make_unique<platform::Adapter>();
      EXPECT_EQ(platform::run_program(c.body, *adapter, frontend, language).error, text);
    }
  }
}

}  // namespace
