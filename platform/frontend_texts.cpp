/*
 * Holds the front ends' wording in Russian and English and turns failures into sentences of a
 * chosen language. frontend_texts picks the table and filled puts values into the numbered places
 * of its texts. error_reason goes from an errno value to words, while loader_reason goes the other
 * way first: it recognises a phrase in the loader's message, finds the errno value behind the
 * rest, and then words both anew. file_not_written joins a path with a reason found in one of
 * these ways. The tables are constant and results are returned as new strings, so calls leave
 * nothing behind for one another.
 */
#include "platform/frontend_texts.h"

#include <cerrno>
#include <cstring>

#include "platform/whole_file.h"

namespace platform {

namespace {

// The Russian table's system_reasons.
constexpr SystemReason kRussianReasons[] = {
    {ENOENT, "нет такого файла или каталога"},
    {EACCES, "доступ запрещён"},
    {EPERM, "операция не разрешена"},
    {ENOSPC, "на устройстве нет места"},
    {EDQUOT, "квота диска исчерпана"},
    {EFBIG, "файл слишком велик"},
    {EROFS, "файловая система только для чтения"},
    {EISDIR, "это каталог"},
    {ENOTDIR, "это не каталог"},
    {EEXIST, "файл уже есть"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {ELOOP, "слишком много символьных ссылок"},
    {EIO, "ошибка ввода-вывода"},
    {EMFILE, "открыто слишком много файлов"},
    {ENOMEM, "не хватает памяти"},
    {EBADF, "неверный дескриптор файла"},
    {EPIPE, "канал закрыт с другого конца"},
    {ENXIO, "нет такого устройства или адреса"},
    {ENODEV, "нет такого устройства"},
    {ECONNREFUSED, "в соединении отказано"},
    {ECONNRESET, "соединение сброшено"},
    {ENOTCONN, "нет соединения"},
    {EINTR, "прервано сигналом"},
    {EINVAL, "недопустимый аргумент"},
    {EAGAIN, "ресурс временно недоступен"},
    {EBUSY, "устройство или ресурс занят"},
    {ETXTBSY, "файл занят"},
    {EXDEV, "ссылка между разными файловыми системами"},
    {EMLINK, "слишком много ссылок"},
    {ENFILE, "в системе открыто слишком много файлов"},
    {ENOTEMPTY, "каталог не пуст"},
    {ESPIPE, "позиционирование недопустимо"},
    {EOVERFLOW, "значение слишком велико"},
    {ENOTTY, "не терминал"},
    {ETIMEDOUT, "время ожидания истекло"},
    {ESTALE, "устаревший дескриптор файла"},
    {EOPNOTSUPP, "операция не поддерживается"},
    {ENOSYS, "функция не реализована"},
    {EPROTOTYPE, "неподходящий тип сокета"},
    {ENOTSOCK, "это не сокет"},
    {ENOEXEC, "не исполняемый файл"},
    {ENOLCK, "блокировки недоступны"},
    {ENOBUFS, "нет места в буфере"},
    {EHOSTUNREACH, "узел недоступен"},
    {ENETUNREACH, "сеть недоступна"},
};

// The Russian table's loader_reasons, each phrase as glibc's loader gives it.
constexpr LoaderReason kRussianLoaderReasons[] = {
    {"cannot open shared object file", ENOENT, "нет библиотеки {1}"},
    {"cannot open shared object file", 0, "{1} не открывается: {2}"},
    {"file too short", 0, "{1} - не библиотека"},
    {"invalid ELF header", 0, "{1} - не библиотека"},
    {"wrong ELF class", 0, "{1} - библиотека другой разрядности"},
    {"undefined symbol", 0, "для {1} не найден символ {2}"},
    {"version `", 0, "{1} - не той версии, что нужна"},
};

// The errno value whose words are `words` as the system gives them.
int system_error_named(std::string_view words) {
  // Compares with strerror's text, which follows the process's locale, so `words` must have been
  // made under the same locale to be found. The search starts at 1 because 0 is kept for the
  // answer "no such error"; the lowest matching number wins.
  for (int error = 1; error < 256; ++error)
    if (words == std::strerror(error)) return error;
  // Callers take 0 as "not words of an errno value" and keep the text as it stands.
  return 0;
}

}  // namespace

constexpr FrontendTexts kRussianFrontendTexts{
    .terminal_too_small = "Окно терминала мало: нужно не меньше 80 × 25, сейчас ",
    .terminal_too_small_exit = ". F10 (или Esc 0) - выход из программы.",
    .window_nowhere = "окно открыть негде: ",
    .window_use_terminal = "; без окна программа работает в терминале: --frontend=terminal",
    .no_video_driver = "нет видеодрайвера для окна",
    .no_display = "нет дисплея (DISPLAY не задан)",
    .display = "дисплей ",
    .silent = " не отвечает",
    .screenshot_saved = "Снимок экрана сохранён: ",
    .screenshot_failed = "Снимок экрана не сохранён: ",
    .help = R"(Использование: {name} [ПАРАМЕТР]...
{summary}.

  --frontend=terminal|headless|window
                        где работает программа; по умолчанию в терминале, когда
                        стандартные ввод и вывод - терминал
  --no-animation        терминал и окно: окна появляются сразу, не вырастая
  --graphics=sixel|kitty|braille
                        терминал: как показывать графический экран (иначе
                        определяется само)
  --aspect=4:3|square   окно: картинка 4:3, как её показывал монитор (по умолчанию),
                        или с квадратными точками в целое число раз
  --keys=СЦЕНАРИЙ       headless: нажимаемые клавиши, см. ниже
  --dump=ФАЙЛ           headless: записать последний экран в JSON
  --png=ФАЙЛ            headless: записать последний экран картинкой PNG
  --png-cell-width=8|9  headless: знакоместа картинки шириной 8 точек (640 x 400, по
                        умолчанию) или 9, как их показывает VGA (720 x 400)
  --lang=ru|en          язык экранов, русский или английский; без него язык берётся
                        из локали (LC_ALL, затем LC_MESSAGES, затем LANG): русский
                        для русской локали, для C или POSIX и без локали, английский
                        для любого другого языка
  --help                показать эту справку и выйти
  --version             показать версию и выйти

Сценарий клавиш - слова через пробел. Текст в двойных кавычках набирает свои знаки,
по клавише на знак (\" - кавычка, \\ - обратная косая черта); Enter Esc Backspace Tab
Space Up Down Left Right PgUp PgDn Home End Ins Del F1 ... F12 называют клавиши; #N -
клавиша с кодом N (0-255), x#N - расширенная клавиша со скан-кодом N. Прогон headless
кончается, когда программа завершилась или ждёт клавишу после последней; тогда
записываются картинки.

Клавиши: F1 - помощь, F5 - о программе, F10 - выход. F2 на экране результатов сохраняет
его: таблицу - файлом CSV, график - картинкой PNG, в текущем каталоге под новым именем
(в браузере - загрузкой). Где терминал или браузер забирает функциональную клавишу,
её заменяет Alt+цифра или Esc и цифра (Alt+2 или Esc 2 - F2, Alt+0 - F10).

Пример: {name} --frontend=headless --keys='Enter "1.5" Enter' --dump=screen.json
)",
    .unknown_option = "неизвестный параметр '{1}' (см. --help)",
    .needs_value = "параметру '{1}' нужно значение: {1}=...",
    .invalid_value = "недопустимое значение '{1}' параметра {2} ({3})",
    .needs_file_name = "параметру '{1}' нужно имя файла",
    .needs = "{1} требует {2}",
    .file = "ФАЙЛ",
    .without_screen = "{1} работает без экрана: с ним нельзя задать {2}",
    .one_start_file = "{1} и {2} оба задают файл, с которым начать: нужен один",
    .not_a_terminal =
        "стандартные ввод и вывод - не терминал; запустите программу в терминале, "
        "или {1}с --frontend=headless, --keys=СЦЕНАРИЙ и --dump=ФАЙЛ или --png=ФАЙЛ",
    .or_window = "с --frontend=window в собственном окне, или ",
    .no_window_in_build = "окна в этой сборке нет (ему нужен SDL2)",
    .window_path_unknown = "окно не найдено: путь к самой программе неизвестен ({1})",
    .window_not_installed = "окно не установлено (нет файла {1})",
    .window_cannot_load = "окно не загружается: {1}",
    .window_not_a_module = "окно не загружается: {1} - не модуль окна",
    .window_other_version = "модуль окна {1} версии {2}, а программа версии {3}",
    .window_cannot_open = "окно не открывается: {1}",
    .window_cannot_draw = "в окне нельзя рисовать: {1}",
    .terminal_locale_missing =
        "локаль \"{1}\" задана, но в системе не создана: создайте её (locale-gen или "
        "dpkg-reconfigure locales) или задайте LANG=C.UTF-8",
    .terminal_needs_utf8 =
        "терминалу нужна локаль UTF-8, а набор знаков локали \"{1}\" - {2}: "
        "задайте LANG (или LC_ALL) с UTF-8, например LANG=C.UTF-8",
    .terminal_type_missing =
        "TERM не называет полноэкранный терминал: задайте в нём тип "
        "своего терминала",
    .terminal_type_unknown =
        "неизвестный тип терминала \"{1}\": задайте в TERM тип своего "
        "терминала (например, xterm-256color)",
    .terminal_no_cursor =
        "терминал типа \"{1}\" не умеет ставить курсор; нужен полноэкранный "
        "терминал",
    .cannot_write = "не удалось записать {1}: {2}",
    .cannot_write_results = "не удалось записать результаты: {1}",
    .cannot_write_output = "не удалось вывести текст: {1}",
    .run_failed = "ошибка: {1}",
    .unexpected_failure = "непредвиденный сбой",
    .local_time_unknown = "не удалось узнать местное время",
    .too_many_files = "не удалось сохранить {1} в {2}: слишком много файлов за одну секунду",
    .library_cannot_load = "библиотека {1} не загружается: {2}",
    .library_no_function = "в библиотеке {1} нет функции {2}",
    .png_malformed = "картинка задана неверно",
    .png_out_of_memory = "не удалось сделать PNG: не хватает памяти",
    .png_failed = "не удалось сделать PNG: {1}",
    .graph_not_compressed = "график не удалось сжать",
    .graph_too_many_colours = "в картинке больше 256 цветов",
    .graph_not_sixel = "график не удалось перевести в графику sixel",
    .terminal_not_on_stdio = "терминалу нужно, чтобы стандартные ввод и вывод были терминалом",
    .terminal_in_use = "терминал уже занят этой программой",
    .terminal_modes_unreadable = "не удалось прочитать режимы терминала",
    .terminal_no_signal_pipe = "нет канала для сигналов терминала",
    .terminal_wait_failed = "не удалось дождаться терминала",
    .terminal_gone = "терминал пропал",
    .key_script = "сценарий клавиш: {1} '{2}'",
    .key_unknown = "неизвестная клавиша",
    .key_code_range = "код клавиши должен быть от 0 до 255:",
    .key_scan_code_range = "расширенной клавише нужен скан-код от 0 до 255:",
    .key_text_unclosed = "текст без закрывающей кавычки:",
    .key_text_backslash = "в тексте за обратной косой чертой может стоять только \\\" или \\\\:",
    .key_text_blank = "за текстом должен стоять пробел:",
    .key_text_not_utf8 = "текст не в UTF-8:",
    .key_text_character = "знака '{1}' нет в кодовой странице, в",
    .system_reasons = kRussianReasons,
    .other_system_reason = "системная ошибка {1}",
    .loader_reasons = kRussianLoaderReasons,
    .other_loader_reason = "ошибка загрузки {1}",
};

// Sets none of .system_reasons, .other_system_reason, .loader_reasons and .other_loader_reason,
// which therefore take their defaults. Where those are empty, error_reason() gives strerror's
// words and loader_reason() returns the loader's message as it came. Designated initializers must
// follow the order in which the members are declared, so a new text has the same position in both
// tables.
constexpr FrontendTexts kEnglishFrontendTexts{
    .terminal_too_small = "The terminal window is too small: it needs at least 80 × 25, it has ",
    .terminal_too_small_exit = ". F10 (or Esc 0) ends the program.",
    .window_nowhere = "there is nowhere to open a window: ",
    .window_use_terminal =
        "; without a window the program runs in the terminal: --frontend=terminal",
    .no_video_driver = "no video driver for a window",
    .no_display = "no display (DISPLAY is not set)",
    .display = "display ",
    .silent = " does not answer",
    .screenshot_saved = "Screenshot saved: ",
    .screenshot_failed = "Screenshot not saved: ",
    .help = R"(Usage: {name} [OPTION]...
{summary}.

  --frontend=terminal|headless|window
                        where the program runs; the terminal is the default when
                        standard input and output are a terminal
  --no-animation        terminal and window: draw windows at once, without their
                        growth
  --graphics=sixel|kitty|braille
                        terminal: how the graphics screen is shown (found out otherwise)
  --aspect=4:3|square   window: the picture at 4:3 as the monitor showed it (the
                        default), or with square pixels at whole multiples
  --keys=SCRIPT         headless: the keys to type, see below
  --dump=FILE           headless: write the final screen as JSON
  --png=FILE            headless: write the final screen as a PNG picture
  --png-cell-width=8|9  headless: text cells of the picture 8 pixels wide (640 x 400, the
                        default) or 9 as the VGA shows them (720 x 400)
  --lang=ru|en          the language of the screens, Russian or English; without it
                        the locale decides (LC_ALL, then LC_MESSAGES, then LANG):
                        Russian for a Russian locale, for C or POSIX and for none,
                        English for any other language
  --help                show this help and exit
  --version             show the version and exit

A key script is a list of tokens separated by blanks. A text in double quotes types its
characters, one key each (\" is a quote, \\ a backslash); Enter Esc Backspace Tab Space
Up Down Left Right PgUp PgDn Home End Ins Del F1 ... F12 name keys; #N is the key with
code N (0-255), x#N the extended key with scan code N. A headless run ends when the
program ends or waits for a key after the last one; then the pictures are written.

Keys: F1 help, F5 about, F10 exit. F2 on a results screen saves it: the table as a CSV
file, the graph as a PNG picture, in the current directory under a new name (in a
browser, as a download). Where a terminal or browser keeps a function key, Alt+digit
or Esc and a digit stands for it (Alt+2 or Esc 2 is F2, Alt+0 F10).

Example: {name} --frontend=headless --keys='Enter "1.5" Enter' --dump=screen.json
)",
    .unknown_option = "unknown option '{1}' (see --help)",
    .needs_value = "option '{1}' needs a value: {1}=...",
    .invalid_value = "invalid value '{1}' for {2} ({3})",
    .needs_file_name = "option '{1}' needs a file name",
    .needs = "{1} needs {2}",
    .file = "FILE",
    .without_screen = "{1} runs without a screen: it cannot go with {2}",
    .one_start_file = "{1} and {2} both name a file to start with: give one",
    .not_a_terminal =
        "standard input and output are not a terminal; run it in a terminal, or use "
        "{1}--frontend=headless with --keys=SCRIPT and --dump=FILE or --png=FILE",
    .or_window = "--frontend=window for a window of its own, or ",
    .no_window_in_build = "the window front end is not available in this build (it needs SDL2)",
    .window_path_unknown =
        "the window front end cannot be found: the program's own path is unknown ({1})",
    .window_not_installed = "the window front end is not installed ({1} is missing)",
    .window_cannot_load = "the window front end cannot be loaded: {1}",
    .window_not_a_module = "the window front end cannot be loaded: {1} is not a window module",
    .window_other_version =
        "the window front end at {1} is of version {2}, the program of version {3}",
    .window_cannot_open = "cannot open a window: {1}",
    .window_cannot_draw = "cannot draw in the window: {1}",
    .terminal_locale_missing =
        "the locale \"{1}\" is set but not generated on this machine: generate it (locale-gen "
        "or dpkg-reconfigure locales) or set LANG=C.UTF-8",
    .terminal_needs_utf8 =
        "the terminal front end needs a UTF-8 locale, but the character set of "
        "the locale \"{1}\" is {2}: set LANG (or LC_ALL) to a UTF-8 locale, "
        "for example LANG=C.UTF-8",
    .terminal_type_missing = "TERM names no full-screen terminal: set it to your terminal's type",
    .terminal_type_unknown =
        "unknown terminal type \"{1}\": set TERM to the type of your "
        "terminal (for example xterm-256color)",
    .terminal_no_cursor =
        "the terminal type \"{1}\" cannot place the cursor; a full-screen terminal is needed",
    .cannot_write = "cannot write {1}: {2}",
    .cannot_write_results = "cannot write the results: {1}",
    .cannot_write_output = "cannot write to standard output: {1}",
    .run_failed = "error: {1}",
    .unexpected_failure = "unexpected failure",
    .local_time_unknown = "cannot read the local time",
    .too_many_files = "cannot save {1} in {2}: too many files in one second",
    .library_cannot_load = "the library {1} cannot be loaded: {2}",
    .library_no_function = "the library {1} has no function {2}",
    .png_malformed = "the picture is malformed",
    .png_out_of_memory = "cannot make a PNG: out of memory",
    .png_failed = "cannot make a PNG: {1}",
    .graph_not_compressed = "the graph could not be compressed",
    .graph_too_many_colours = "a picture of more than 256 colours",
    .graph_not_sixel = "the graph could not be encoded as sixel graphics",
    .terminal_not_on_stdio = "the terminal front end needs a terminal on stdin and stdout",
    .terminal_in_use = "the terminal is already in use by this program",
    .terminal_modes_unreadable = "the terminal's modes cannot be read",
    .terminal_no_signal_pipe = "no pipe for the terminal's signals",
    .terminal_wait_failed = "waiting for the terminal failed",
    .terminal_gone = "the terminal is gone",
    .key_script = "key script: {1} '{2}'",
    .key_unknown = "unknown key",
    .key_code_range = "key code must be 0-255:",
    .key_scan_code_range = "extended key needs a scan code 0-255:",
    .key_text_unclosed = "text without its closing quote:",
    .key_text_backslash = "only \\\" and \\\\ may follow a backslash in a text:",
    .key_text_blank = "a blank must follow a text:",
    .key_text_not_utf8 = "text is not valid UTF-8:",
    .key_text_character = "character '{1}' is not in the code page, in",
};

// Returns a reference to the table itself, not a copy. The entry's `frontend` pointer is followed
// without a test, so an entry for a language must have its table set.
const FrontendTexts& frontend_texts(Language language) {
  return *entry_of(language).frontend;
}

// Tries three sources in turn: the table's own row for the number, the table's general text with
// the number in it, and the system's words. A table with a general text thus never reaches
// strerror.
std::string error_reason(int error, Language language) {
  const FrontendTexts& texts = frontend_texts(language);
  // The first row with the number wins. With the Russian table, ENOENT gives "нет такого файла или
  // каталога".
  for (const SystemReason& reason : texts.system_reasons)
    if (reason.error == error) return std::string(reason.text);
  // A number without a row still gives a sentence in the table's language: 200 without a row
  // becomes "системная ошибка 200". The temporary string lives until the whole expression ends,
  // long enough for filled() to copy from it.
  if (!texts.other_system_reason.empty())
    return filled(texts.other_system_reason, {std::to_string(error)});
  // The buffer belongs to the C library and a later strerror call may overwrite it; the conversion
  // to std::string copies the words before that can happen.
  return std::strerror(error);
}

// Expects a message of the form "FILE: PHRASE" or "FILE: PHRASE: DETAIL". For "libx.so: cannot
// open shared object file: No such file or directory" the file is "libx.so", the detail names
// ENOENT, and the Russian result is "нет библиотеки libx.so".
std::string loader_reason(std::string_view words, Language language) {
  const FrontendTexts& texts = frontend_texts(language);
  // A table without loader phrases has nothing to translate with, so the message goes back whole.
  if (texts.loader_reasons.empty()) return std::string(words);
  // Rows are tried in table order, so a row for one particular errno value must stand before the
  // row with the same phrase and error 0, which takes whatever detail is left.
  for (const LoaderReason& reason : texts.loader_reasons) {
    // The leading ": " ties the phrase to the place after the file name, so the same words inside
    // the name do not count, and `at` becomes the length of the name itself.
    const std::string phrase = ": " + std::string(reason.loader);
    const std::size_t at = words.find(phrase);
    if (at == std::string_view::npos) continue;
    std::string_view rest = words.substr(at + phrase.size());
    // The detail is compared whole with strerror's words, so the separator has to go first. For
    // "prog: undefined symbol: foo" this leaves "foo"; a phrase that ends the message leaves an
    // empty detail.
    if (rest.starts_with(": ")) rest.remove_prefix(2);
    const int error = system_error_named(rest);
    // An error of 0 in a row means "any detail". With "Permission denied" as the detail, the
    // ENOENT row for "cannot open shared object file" is passed over and the next row, which has
    // 0, is taken.
    if (reason.error != 0 && reason.error != error) continue;
    // A detail that names an errno value is told in the run's language; another one, such as a
    // symbol's name, has no translation and is kept word for word.
    const std::string told = error != 0 ? error_reason(error, language) : std::string(rest);
    // Both values are always passed; a text without {2}, such as "{1} - не библиотека", just
    // leaves the second unused.
    return filled(reason.text, {words.substr(0, at), told});
  }
  // No row matched. What stands before the first ": " is taken for the file, so "prog: something
  // else" becomes "ошибка загрузки prog" and the rest of the message is dropped. Without a
  // separator there is no file to name, and the words are returned unchanged.
  const std::size_t colon = words.find(": ");
  if (colon == std::string_view::npos) return std::string(words);
  return filled(texts.other_loader_reason, {words.substr(0, colon)});
}

// Chooses the most telling reason at hand: the cause's own words, then the errno value's words,
// and otherwise the message the error already carries.
std::string file_not_written(const FileWriteError& error, Language language) {
  // A cause comes before the errno value, and is asked for its words in the same language, so that
  // the sentence does not mix two. The path is needed too, since it fills {1}.
  if (error.cause() && !error.path().empty())
    return filled(frontend_texts(language).cannot_write,
                  {error.path(), error.cause()->told_in(language)});
  // Without a path or an errno value the sentence would have a gap, so the error's ready message
  // is given whatever the language. An error with a cause but no path ends here as well.
  if (error.path().empty() || error.error() == 0) return error.what();
  return filled(frontend_texts(language).cannot_write,
                {error.path(), error_reason(error.error(), language)});
}

// Must not be called from file_not_written() on the same error, since it only passes the error on
// to that function.
std::string FileWriteError::told_in(Language language) const {
  return file_not_written(*this, language);
}

// Replaces each "{N}", N from 1 to 9, with values[N - 1] in one pass from left to right. The text
// may name the values in any order, repeat them or leave some out.
std::string filled(std::string_view text, std::span<const std::string_view> values) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    // The length is tested before the two characters ahead are read. Writing it as pos + 2 < size,
    // rather than subtracting from the size, keeps it right for texts shorter than two characters.
    // '\0' marks a position where no place begins.
    const char digit =
        pos + 2 < text.size() && text[pos] == '{' && text[pos + 2] == '}' ? text[pos + 1] : '\0';
    // For '\0' or a character below '1' this wraps round to a huge number, which does no harm
    // because the index is used only after the tests below.
    const auto index = static_cast<std::size_t>(digit - '1');
    if (digit >= '1' && digit <= '9' && index < values.size()) {
      // The value goes straight to the output and is not scanned again, so a path that itself
      // contains "{2}" appears as it is.
      out += values[index];
      // Together with the loop's own step this passes all three characters. In "cannot write {1}:
      // {2}" the first place begins at 13, pos becomes 15 here, and the scan goes on at 16 with
      // the colon.
      pos += 2;
    } else {
      // Anything else is copied as it stands, including a place with no value for it: with two
      // values, "{3}" stays visible in the result.
      out += text[pos];
    }
  }
  return out;
}

}  // namespace platform
