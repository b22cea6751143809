#include "platform/frontend_texts.h"

namespace platform {

namespace {

constexpr FrontendTexts kRussian{
    .terminal_too_small = "Окно терминала мало: нужно не меньше 80 × 25, сейчас ",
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

Пример: {name} --frontend=headless --keys='Down Enter "12.5" Enter' --dump=screen.json
)",
};

constexpr FrontendTexts kEnglish{
    .terminal_too_small = "The terminal window is too small: it needs at least 80 × 25, it has ",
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

Example: {name} --frontend=headless --keys='Down Enter "12.5" Enter' --dump=screen.json
)",
};

}  // namespace

const FrontendTexts& frontend_texts(Language language) {
  return language == Language::kEnglish ? kEnglish : kRussian;
}

}  // namespace platform
