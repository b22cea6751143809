// What the front ends tell a person outside the emulated screen, in the language of the run
// (UTF-8, for the terminal, the window system and the console): one table per language of
// platform::kLanguages (kRussianFrontendTexts, kEnglishFrontendTexts in frontend_texts.cpp).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/language.h"

namespace platform {

class FileWriteError;

// The words of a language for a reason the system gives by its number (errno).
struct SystemReason {
  int error;
  std::string_view text;
};

// The words of a language for what the dynamic loader says of a library it cannot load: its
// phrase after the object's name ("invalid ELF header"), and with error, only where the system's
// reason that follows the phrase is that errno value. In `text` "{1}" stands for the object
// and "{2}" for what follows the phrase (a system's reason told in the language).
struct LoaderReason {
  std::string_view loader;
  int error;
  std::string_view text;
};

struct FrontendTexts {
  // Followed by the terminal's present size, "columns × rows".
  std::string_view terminal_too_small;
  std::string_view terminal_too_small_exit;  // after the size: how to leave from there
  // The window's: where no window can open, the line names the reason between the two parts.
  std::string_view window_nowhere;
  std::string_view window_use_terminal;
  std::string_view no_video_driver;
  std::string_view no_display;
  std::string_view display;  // the display's name follows, then `silent`
  std::string_view silent;
  // After Ctrl+F5, in the title bar: followed by the picture's path or the reason it failed.
  std::string_view screenshot_saved;
  std::string_view screenshot_failed;
  // --help: "{name}" stands for the program's name, "{summary}" for its one line.
  std::string_view help;

  // The errors of the command line and of a run, each one line after the program's name. "{1}",
  // "{2}", "{3}" stand for the values named beside them (filled in by platform::filled).
  std::string_view unknown_option;   // the argument
  std::string_view needs_value;      // the option
  std::string_view invalid_value;    // the value, the option, the values it takes
  std::string_view needs_file_name;  // the option
  std::string_view needs;            // an option, what it needs
  std::string_view file;             // the file's name in "--spectrum=FILE"
  std::string_view without_screen;   // the batch run's option, an option of a screen
  std::string_view one_start_file;   // two options that each name a file to start with
  std::string_view not_a_terminal;   // or_window in a build with a window, else nothing
  std::string_view or_window;
  std::string_view no_window_in_build;
  std::string_view window_path_unknown;      // the reason
  std::string_view window_not_installed;     // the module's path
  std::string_view window_cannot_load;       // the reason
  std::string_view window_not_a_module;      // the module's path
  std::string_view window_other_version;     // the module's path, its version, the program's
  std::string_view window_cannot_open;       // the reason
  std::string_view window_cannot_draw;       // the reason
  std::string_view terminal_locale_missing;  // the locale
  std::string_view terminal_needs_utf8;      // the locale, its character set
  std::string_view terminal_type_missing;
  std::string_view terminal_type_unknown;  // the type
  std::string_view terminal_no_cursor;     // the type
  std::string_view cannot_write;           // the file, the reason
  std::string_view cannot_write_results;   // the reason
  std::string_view cannot_write_output;    // the reason (--help, --version)
  std::string_view run_failed;             // what failed
  std::string_view unexpected_failure;     // what failed, when it has no words of its own
  // A file handed to the person that cannot be named.
  std::string_view local_time_unknown;
  std::string_view too_many_files;  // the name's beginning, the directory
  // A library opened when it is first needed.
  std::string_view library_cannot_load;  // the library, the reason (loader_reason)
  std::string_view library_no_function;  // the library, the function
  // A picture that cannot be made (a PNG, the terminal's graph) and a terminal that fails while
  // a program runs on it.
  std::string_view png_malformed;
  std::string_view png_out_of_memory;
  std::string_view png_failed;  // libpng's words
  std::string_view graph_not_compressed;
  std::string_view graph_too_many_colours;
  std::string_view graph_not_sixel;
  std::string_view terminal_not_on_stdio;
  std::string_view terminal_in_use;
  std::string_view terminal_modes_unreadable;
  std::string_view terminal_no_signal_pipe;
  std::string_view terminal_wait_failed;
  std::string_view terminal_gone;
  // A key script that cannot be read: key_script holds the rule and the token.
  std::string_view key_script;
  std::string_view key_unknown;
  std::string_view key_code_range;
  std::string_view key_scan_code_range;
  std::string_view key_text_unclosed;
  std::string_view key_text_backslash;
  std::string_view key_text_blank;
  std::string_view key_text_not_utf8;
  std::string_view key_text_character;  // the character

  // The reasons a file is most often not written or read, and what is said of the others; in a
  // language without its own, as the system gives them (in English).
  std::span<const SystemReason> system_reasons{};
  // Any other, in a language with its own reasons: the error's number follows.
  std::string_view other_system_reason{};
  // The same for the loader's reasons; any other names the object ("{1}").
  std::span<const LoaderReason> loader_reasons{};
  std::string_view other_loader_reason{};
};

// The table of the language.
const FrontendTexts& frontend_texts(Language language);

// The reason of a failed system call, errno `error`, in the language.
std::string error_reason(int error, Language language);

// The reason the dynamic loader gives in `words` (dlerror's "OBJECT: PHRASE[: REASON]") in the
// language.
std::string loader_reason(std::string_view words, Language language);

// A file that was not written, told in the language: its name and the reason.
std::string file_not_written(const FileWriteError& error, Language language);

// `text` with each "{N}" replaced by the N-th of `values` (from 1).
std::string filled(std::string_view text, std::span<const std::string_view> values);
inline std::string filled(std::string_view text, std::initializer_list<std::string_view> values) {
  return filled(text, std::span(values.begin(), values.size()));
}

}  // namespace platform
