// The Russian table: the texts of the course, exactly as the programs have always shown them.
#include <array>
#include <string_view>

#include "platform/cp866.h"
#include "programs/program_layout.h"
#include "programs/program_texts.h"

namespace programs {
namespace {

using namespace platform::literals;
using shell::kCentred;
using shell::StatusText;
using shell::WindowLine;

// Both programs' shells take this one table, so a word changed here changes in both. The _cp
// suffix turns a literal into the bytes of code page 866 that the text screen shows, so a
// character outside that page cannot be used. Spaces at the edges, as in " Повторить ввод", belong
// to the text and count towards its width. file_not_saved ends in a colon and the reasons from
// file_not_allowed on begin with a small letter, so that the two read as one sentence; a reworded
// reason should still follow that colon.
constexpr shell::ShellTexts kShellTexts{
    .help_key = "  F1-ПОМОЩЬ  "_cp,
    .exit_key = "  F10-ВЫХОД  "_cp,
    .main_menu_title = "═╡  Что делать ?  ╞"_cp,
    .check_items = {"Принять это"_cp, "Изменить"_cp, " Повторить ввод"_cp},
    .check_title = "═╡ Проверка ╞"_cp,
    .number_prompt = "Введите номер"_cp,
    .no_data = "Не все данные введены!"_cp,
    .close_title = " < Esc > "_cp,
    .help_close_title = " <Esc> "_cp,
    .about_key_title = "═╡  F5 - о программе ╞"_cp,
    .file_written = "Файл записан в текущий каталог:"_cp,
    .file_downloaded = "Файл передан браузеру для загрузки:"_cp,
    .file_not_saved = "Файл не записан:"_cp,
    .file_not_allowed = "нет права записи в текущий каталог"_cp,
    .file_no_space = "на диске нет места"_cp,
    .file_too_many = "слишком много файлов за одну секунду"_cp,
    .file_failed = "ошибка записи на диск"_cp,
    .file_unavailable = "здесь файлы не записываются"_cp,
};

namespace signal_synthesis {

// The order is tied to the tasks that Run in programs/signal_synthesis.cpp assigns, which are
// numbered from 1: kMenuItems[2], the graph, is the third item and belongs to dispatch[3]. An item
// moved here without its task would start another one. The declared size matters too: a sixth
// string fails to compile, but with only four the fifth would silently become an empty item.
constexpr std::array<std::string_view, 5> kMenuItems = {
    "Ввод спектра сигнала"_cp, "Вывод результатов "_cp, "Построение графика"_cp,
    "Калькулятор комплексных чисел"_cp, "Выход в DOS"_cp};

// The number in front is a key and not a position: the fourth entry has key 4, the fifth 10 and
// the last 100, so a line keeps its number when others are added or moved. Spaces pad each text to
// the 80 columns of the screen. The first has 22 spaces, 36 columns of spaced words and 22 spaces
// again; a reworded line needs its padding counted anew.
constexpr std::array<StatusText, 6> kStatusTexts = {{
    {0, "                      В Ы Б О Р    Р О Д А     Р А Б О Т Ы                      "_cp},
    {1, "                   ВВОД  АМПЛИТУД  И  НАЧАЛЬНЫХ  ФАЗ  ГАРМОНИК                  "_cp},
    {2, "                  В Ы В О Д    Р Е З У Л Ь Т А Т О В          < Esc - конец >   "_cp},
    {4, "        В Ы Ч И С Л Е Н И Я   С   К О М П Л Е К С Н Ы М И   Ч И С Л А М И       "_cp},
    {10, "                    О Б Р А Б О Т К А      И Н Ф О Р М А Ц И И                  "_cp},
    {100, "                               О Ш И Б К А                                      "_cp},
}};

// Each entry gives a row, a column or kCentred, and the text. Rows 3, 7 and 11 are left out on
// purpose: they are the blank lines between the title, the course, the subject and the technical
// notes. The version stands here and again in the credit line of kRussianTexts, so the two change
// together.
constexpr std::array<WindowLine, 10> kAboutLines = {{
    {2, kCentred, "Анализ цепей несинусоидального переменного тока"_cp},
    {4, kCentred, "Учебная программа к курсовой работе"_cp},
    {5, kCentred, "по курсу \"Теория электрических цепей\""_cp},
    {6, kCentred, "Версия 1.1 "_cp},
    {8, kCentred, "Синтез периодического сигнала по спектру"_cp},
    {9, kCentred, "гармоник: таблица значений и график"_cp},
    {10, kCentred, "(и калькулятор комплексных чисел)"_cp},
    {12, kCentred, "Программа работает в текстовом режиме 80 x 25"_cp},
    {13, kCentred, "и на графическом экране 640 x 480"_cp},
    {14, kCentred, "Управление - только с клавиатуры"_cp},
}};

// The steps start in column 3 and their second lines in column 12, which sets these three columns
// to the right of the step's words: "  1 - " takes 6 characters, so the words begin in column 9.
// The 24 points follow from the step of 15°, since 360 / 15 = 24, and the batch help below names
// the same 24; a different step would change both texts.
constexpr std::array<WindowLine, 9> kHelpMainLines = {{
    {2, kCentred, "Для синтеза несинусоидальных сигналов нужно:"_cp},
    {4, 3, "  1 - Ввести спектр сигнала т.е. амплитуды и начальные"_cp},
    {5, 12, "фазы гармоник."_cp},
    {6, 3, "  2 - Записать знечения сигнала за период, вычисленные"_cp},
    {7, 12, "компьютером с шагом 15° ( 24 точки )."_cp},
    {8, 3, "  3 - Посмотреть график несинусоидального сигнала, построенный"_cp},
    {9, 12, "компьютером с высокой точностью ( с шагом 1° )."_cp},
    {10, kCentred, "(Видеорежимы CGA и EGA не поддерживаются)"_cp},
    {12, kCentred, "При желании повторить работу с другими численными значениями."_cp},
}};

// The limit of 400 is only quoted here. The same number stands in the field's message and in the
// batch help of this table, so the three have to agree with each other and with the limit the
// input applies. The column is set per line: the last line starts in column 3, the ones above it
// in column 4 or centred.
constexpr std::array<WindowLine, 7> kHelpInputLines = {{
    {2, 4, "Данные вводятся в ячейку, помеченную знаком ▄, обычным способом"_cp},
    {3, 4, "( т.е. клавиши 1234567890 - .  и ◄─  стирание последней цифры )"_cp},
    {4, 4, "максимальное значение = 400. Ввод завершается клавишей <Enter>."_cp},
    {5, 4, "Нажатие <Enter> без ввода чисел эквивалентно вводу значения '0'"_cp},
    {7, kCentred, "Значения начальных фаз указываются в градусах."_cp},
    {9, kCentred, "Если ошибка замечена ПОСЛЕ нажатия клавиши <Enter>,"_cp},
    {10, 3, "то ее можно будет исправить после завершения ввода всех гармоник."_cp},
}};

// An array of one line rather than a plain string, because layout::WithTexts is given the lines of
// this window in the same form as those of the longer help windows.
constexpr std::array<WindowLine, 1> kHelpResultsLines = {{
    {2, kCentred, "Ну и чем же я могу в этом деле Вам помочь ?.."_cp},
}};

// The text fills rows 2 to 12 without a gap. Continuation lines are indented by four spaces inside
// the string, while the column stays 3 for the whole window. Rows 8 and 9 share a hyphenated word,
// so they can only be reworded together. The six letters in row 9 are the calculator's command
// keys, which kCalculatorLegend explains one by one; a changed key has to be changed in both.
constexpr std::array<WindowLine, 11> kHelpCalcLines = {{
    {2, 3, "Основная форма представления чисел - алгебраическая."_cp},
    {3, 3, "Составляющая, вводимая в данный момент подчеркнута волнистой линией."_cp},
    {4, 3, "Цифры и знаки действий вводятся на любом регистре как основной,"_cp},
    {5, 3, "    так и малой цифровой клавиатуры."_cp},
    {6, 3, "Скобки не поддерживаются."_cp},
    {7, 3, "Управляющие символы вводятся в любых регистрах - русском/латинском;"_cp},
    {8, 3, "    верхнем/нижнем.  Но используются клавиши с латинскими обозначе-"_cp},
    {9, 3, "    ниями:  i,q,a,e,m,r"_cp},
    {10, 3, "При переводе в показательную форму и обратно, значение фазы"_cp},
    {11, 3, "    выражается в градусах и записывается в мнимой позиции."_cp},
    {12, 3, "При записи числа в память, предыдущее содержимое памяти стирается."_cp},
}};

// The legend belongs to the calculator's own screen, unlike kHelpCalcLines, which fills a help
// window. Each line pads its key so that the dash falls in the same place: 2 spaces, "Esc" and 8
// spaces make 13 characters before it, as do 2 spaces, "←BackSpace" and 1 space. A longer key name
// would push its dash out of the column.
constexpr std::array<std::string_view, 11> kCalculatorLegend = {
    "  Esc        - Сброс"_cp,
    "  Enter      - 'Равно'"_cp,
    "  ~          - Изменение знака числа"_cp,
    "  ←BackSpace - Стирание последней цифры"_cp,
    "  i          - Ввод мнимой части"_cp,
    "  М          - Запись в память"_cp,
    "  R          - Вызов из памяти"_cp,
    "  + - * /    - Операции"_cp,
    "  Q          - Квадратный корень"_cp,
    "  E          - Перевод в показат. форму"_cp,
    "  A          - Перевод в алгебрач. форму"_cp,
};

}  // namespace signal_synthesis

namespace transient_analysis {

// This program has neither a graph nor a calculator, so leaving it is the third item here and the
// fifth in the other menu. The trailing spaces are part of the items.
constexpr std::array<std::string_view, 3> kMenuItems = {"Ввод данных "_cp, "Вывод результатов "_cp,
                                                        "Выход в DOS "_cp};

// Keys 0 and 100 carry the same lines as in the other program, while key 2 names the paging keys,
// because the results here run over several pages. That line uses the full 80 columns: two hints
// of 29 characters and one of 11, with 2, 3, 3 and 3 spaces around them. Any longer wording has to
// take its room from those spaces.
constexpr std::array<StatusText, 4> kStatusTexts = {{
    {0, "                      В Ы Б О Р    Р О Д А     Р А Б О Т Ы                      "_cp},
    {1, "                     В В О Д   И С Х О Д Н Ы Х   Д А Н Н Ы Х                    "_cp},
    {2, "  ↓ или PgDwn - следующая стр.,   ↑ или PgUp - предыдущая стр.,   Esc - конец   "_cp},
    {100, "                               О Ш И Б К А                                      "_cp},
}};

// These lines go into the same layout::kAbout window as those of the other program, so they use
// the same rows, 2 to 14, with 3, 7 and 11 blank; a change to that layout touches both. The
// version is repeated in this program's credit line.
constexpr std::array<WindowLine, 10> kAboutLines = {{
    {2, kCentred, "Анализ переходных процессов в цепях постоянного тока"_cp},
    {4, kCentred, "Учебная программа к курсовой работе"_cp},
    {5, kCentred, "по курсу \"Теория электрических цепей\""_cp},
    {6, kCentred, "Версия 2.1 "_cp},
    {8, kCentred, "Расчёт переходного процесса по двум уравнениям"_cp},
    {9, kCentred, "состояния методом Рунге - Кутта - Мерсона"_cp},
    {10, kCentred, "(таблица значений u(t) и i(t) с листанием)"_cp},
    {12, kCentred, "Программа работает в текстовом режиме 80 x 25"_cp},
    {13, kCentred, "и не читает и не пишет файлов"_cp},
    {14, kCentred, "Управление - только с клавиатуры"_cp},
}};

// The continuation lines start in column 11, exactly under the words of their step: column 5 plus
// the 6 characters of "  1 - ". The two equations are centred separately, so their bars stand
// under each other only while both strings have the same length. The coefficients are named as in
// the batch help, a10 to a22, so that a reader can carry them from the equations into a circuit
// file.
constexpr std::array<WindowLine, 11> kHelpMainLines = {{
    {2, kCentred, "Для анализа переходных процессов нужно:"_cp},
    {4, 5, "  1 - Подготовить систему дифференциальных уравнений методом"_cp},
    {5, 11, "переменных состояния для напряжения на конденсаторе и"_cp},
    {6, 11, "тока в катушке:"_cp},
    {7, kCentred, "│  u'(t) = a10 + a11*u(t) + a12*i(t)  │"_cp},
    {8, kCentred, "│  i'(t) = a20 + a21*u(t) + a22*i(t)  │"_cp},
    {9, 5, "  2 - Определить начальные условия переходного процесса;"_cp},
    {10, 11, "а также оценить время переходного процесса, используя "_cp},
    {11, 11, "наибольшую из постоянных времени (см. операторный метод)."_cp},
    {12, 5, "  3 - Вычислить и записать полученные значения u(t) и i(t)."_cp},
    {14, kCentred, "При желании повторить работу с другими численными значениями."_cp},
}};

// The limit of 999999 is quoted here, in the field's message and in the batch help, and the three
// have to stay equal. Rows 6 and 7 are blank: the other program uses its row 7 for a note on
// degrees, which has no counterpart among these values.
constexpr std::array<WindowLine, 6> kHelpInputLines = {{
    {2, 4, "Данные вводятся в ячейку, помеченную знаком ▄, обычным способом"_cp},
    {3, 4, "( т.е. клавиши 1234567890 - .  и ◄─  стирание последней цифры )"_cp},
    {4, 4, "максимальное значение=999999. Ввод завершается клавишей <Enter>."_cp},
    {5, 4, "Нажатие <Enter> без ввода чисел эквивалентно вводу значения '0'"_cp},
    {8, kCentred, "Если ошибка замечена ПОСЛЕ нажатия клавиши <Enter>,"_cp},
    {9, 3, "то ее можно будет исправить после завершения ввода всех значений."_cp},
}};

// The same keys are named in the status line with key 2, in a shorter form. If the paging keys
// change, both texts have to follow.
constexpr std::array<WindowLine, 3> kHelpResultsLines = {{
    {2, kCentred, "Листание списка значений производится клавишами:"_cp},
    {4, kCentred, "↓ или PgDwn - следующая страница,"_cp},
    {5, kCentred, "↑ или PgUp  - предыдущая страница"_cp},
}};

}  // namespace transient_analysis

// The data files of the batch runs: their rules and fields.
constexpr shell::DataFileTexts kDataFileTexts{
    .language = platform::Language::kRussian,
    .standard_input = "стандартный ввод",
    .line_too_long = "строка длиннее {1} знаков",
    .cannot_open = "не открывается: {1}",
    .cannot_read = "не читается: {1}",
    .too_large = "больше {1} байт - это не файл данных",
    .longer_than_field = "{1}: длиннее {2} знаков, которые принимает поле ввода",
    .not_a_number =
        "{1}: не число, какое принимает поле ввода (цифры, не больше одной \".\", "
        "\"-\" только впереди)",
    .beyond_limit = "{1}: вне допустимого диапазона, по модулю не больше {2}",
    .negative = "{1}: отрицательное значение недопустимо",
    .given_twice = "повторяется (впервые в строке {1})",
};

// Plain literals without _cp, since these messages belong to the batch run and not to the text
// screen. {1} marks where a value is put in and has to survive any rewording. The messages follow
// the file's rules: "3 100 45" gives harmonic 3 an amplitude of 100 and a phase of 45 degrees, "3
// 100" leaves the phase at 0, and "0 12" sets the constant component, which takes exactly one
// value. A file without a harmonic and a file whose amplitudes are all 0 get separate messages, so
// that the user knows what to add.
constexpr synthesis::SpectrumFileTexts kSpectrumFileTexts{
    .file = kDataFileTexts,
    .harmonic_number = "номер гармоники",
    .not_a_harmonic = "{1} - не гармоника: от 1 до 10 или 0 для постоянной составляющей",
    .constant_component = "постоянная составляющая",
    .harmonic = "гармоника {1}",
    .amplitude = "амплитуда гармоники {1}",
    .initial_phase = "начальная фаза гармоники {1}",
    .one_value = "после 0 одно значение, не больше и не меньше",
    .amplitude_and_phase = "после номера амплитуда и начальная фаза (фазу можно не указывать)",
    .harmonics = "гармоники 1-10",
    .no_harmonic =
        "в файле нет ни одной гармоники: хотя бы одна амплитуда должна быть не 0, как "
        "на экране ввода",
    .all_amplitudes_zero =
        "все амплитуды равны 0: хотя бы одна должна быть не 0, как на экране ввода",
};

// A line may be written "tk 5" or "tk = 5", which is why a second "=" has a message of its own. A
// value left out of the file counts as 0, so one message serves both a tk of 0 and a tk not given.
// The four in all_four_zero are a11, a12, a21 and a22, as the batch help lists them; a10 and a20
// do not count, so a file that sets only those and tk is refused.
constexpr transient::CircuitFileTexts kCircuitFileTexts{
    .file = kDataFileTexts,
    .two_equals = "в строке больше одного \"=\"",
    .name_and_value = "нужны имя и значение, например \"tk 5\"",
    .no_such_value = "такого значения нет: есть {1}",
    .one_value = "после имени одно значение, не больше и не меньше",
    .duration_zero =
        "время процесса 0 или не задано: оно должно быть больше 0, как на экране ввода",
    .all_four_zero = "все четыре равны 0: хотя бы один должен быть не 0, как на экране ввода",
};

}  // namespace

// Puts the words above into the positions that programs/program_layout.h supplies: WithTexts joins
// a window's layout with its title and lines, WithMessages adds a field's two error messages and
// WithPrompt the range shown in the check. It is constexpr so that the assertions below can read
// it. That alone would make it local to this file; the extern declaration in
// programs/program_texts.h gives it the external linkage that TextsIn needs. Designated
// initializers must keep the order of the structs' members. An empty title or help, written {},
// marks what a window or program does without.
constexpr LanguageTexts kRussianTexts{
    .signal_synthesis =
        {
            .shell =
                {
                    .menu_items = signal_synthesis::kMenuItems,
                    .title = "   С И Н Т Е З   НЕСИНУСОИДАЛЬНЫХ   С И Г Н А Л О В   "_cp,
                    .status_texts = signal_synthesis::kStatusTexts,
                    .field = layout::WithMessages(
                        layout::signal_synthesis::kField,
                        "Модуль вводимого значения не больше 400 !        <Esc>"_cp,
                        "Вводимое значение должно быть ПОЛОЖИТЕЛЬНО !             <Esc>"_cp),
                    .check =
                        layout::WithPrompt(layout::signal_synthesis::kCheck, "гармоники (0-10)"_cp),
                    .about = layout::WithTexts(layout::kAbout, {}, signal_synthesis::kAboutLines),
                    .help_main = layout::WithTexts(layout::signal_synthesis::kHelpMain,
                                                   "═╡   Что  делать ...  ╞"_cp,
                                                   signal_synthesis::kHelpMainLines),
                    .help_input = layout::WithTexts(layout::signal_synthesis::kHelpInput,
                                                    "╡  Ввод спектра сигнала  ╞"_cp,
                                                    signal_synthesis::kHelpInputLines),
                    .help_results = layout::WithTexts(layout::signal_synthesis::kHelpResults,
                                                      "╡  Вывод результатов  ╞"_cp,
                                                      signal_synthesis::kHelpResultsLines),
                    .help_calc = layout::WithTexts(layout::signal_synthesis::kHelpCalc,
                                                   "╡  КалькуляторЪ  ╞"_cp,
                                                   signal_synthesis::kHelpCalcLines),
                    .credit_line =
                        "Синтез несинусоидальных сигналов, версия 1.1. Учебная программа по теории цепей."_cp,
                    .texts = kShellTexts,
                },
            .screens =
                {
                    .spectrum = {.title = "═╡   Амплитуды и начальные фазы гармоник  ╞"_cp,
                                 .harmonic_head = " № гармоники "_cp,
                                 .amplitude_head = " Aмплитуда   "_cp,
                                 .phase_head = " Нач. фаза ° "_cp,
                                 .const_component_label = "Постоянная составляющая ="_cp},
                    .angle_head = "X°"_cp,
                    .value_head = "Aвых"_cp,
                    .max_label = "Amax="_cp,
                    .mean_label = "Aсредн.="_cp,
                    .calculator = {.title = "╡   Комплексный  калькулятор   ╞"_cp,
                                   .exit_title = "╡   Выход - <F10>   ╞"_cp,
                                   .memory_label = "Память:"_cp,
                                   .number_label = "Число:"_cp,
                                   .operation_label = "Операция:"_cp,
                                   .legend = signal_synthesis::kCalculatorLegend,
                                   .overflow = "Переполнение"_cp},
                },
            .console =
                {.window_title = "Синтез несинусоидальных сигналов",
                 .summary = "синтез периодического сигнала по спектру его гармоник",
                 .batch_help =
                     "Пакетный режим, без экрана:\n"
                     "  --spectrum=ФАЙЛ       прочитать спектр из ФАЙЛА (- значит стандартный "
                     "ввод) и "
                     "вывести\n"
                     "                        таблицу результатов: 24 точки, Amax, Aсредн., "
                     "действующее\n"
                     "                        значение и коэффициент гармоник\n"
                     "  --format=csv|json     в каком виде выводить результаты (по умолчанию csv)\n"
                     "  --graph=ФАЙЛ.png      ещё и записать график картинкой 640 x 480\n"
                     "В файле спектра строка \"N АМПЛИТУДА ФАЗА\" для каждой гармоники N от 1 до "
                     "10\n"
                     "(начальная фаза в градусах, если её нет - 0) и \"0 ЗНАЧЕНИЕ\" для "
                     "постоянной\n"
                     "составляющей; чего нет в файле, то равно 0, \"#\" начинает комментарий. "
                     "Значения\n"
                     "подчиняются правилам экрана ввода: не больше 6 знаков, модуль не больше 400, "
                     "амплитуды\n"
                     "не отрицательны, хотя бы одна амплитуда не 0. О негодном файле говорит одна "
                     "строка,\n"
                     "код завершения 2.\n"
                     "С экраном:\n"
                     "  --load=ФАЙЛ           начать со спектром из ФАЙЛА, введённым и "
                     "принятым\n"},
            .spectrum_file = kSpectrumFileTexts,
        },
    .transient_analysis =
        {
            .shell =
                {
                    .menu_items = transient_analysis::kMenuItems,
                    .title = "    АНАЛИЗ   П Е Р Е Х О Д Н Ы Х   П Р О Ц Е С С О В  "_cp,
                    .status_texts = transient_analysis::kStatusTexts,
                    .field = layout::WithMessages(
                        layout::transient_analysis::kField,
                        "Модуль вводимого значения не больше 999999 !     <Esc>"_cp,
                        "Вводимое значение должно быть ПОЛОЖИТЕЛЬНО !             <Esc>"_cp),
                    .check = layout::WithPrompt(layout::transient_analysis::kCheck,
                                                "по порядку ввода"_cp),
                    .about = layout::WithTexts(layout::kAbout, {}, transient_analysis::kAboutLines),
                    .help_main = layout::WithTexts(layout::transient_analysis::kHelpMain,
                                                   "═╡   Что  делать ...  ╞"_cp,
                                                   transient_analysis::kHelpMainLines),
                    .help_input = layout::WithTexts(layout::transient_analysis::kHelpInput,
                                                    "╡  Ввод исходных данных  ╞"_cp,
                                                    transient_analysis::kHelpInputLines),
                    .help_results = layout::WithTexts(layout::transient_analysis::kHelpResults,
                                                      "╡  Вывод результатов  ╞"_cp,
                                                      transient_analysis::kHelpResultsLines),
                    .help_calc = {},
                    .credit_line =
                        "Анализ переходных процессов, версия 2.1. Учебная программа по теории цепей."_cp,
                    .texts = kShellTexts,
                },
            .screens =
                {
                    .input_title = "═╡  Исходные  данные  ╞"_cp,
                    .duration_label = "    Время переходного процесса (сек):   tк ="_cp,
                    .voltage_label = "          Uc(0), B =",
                    .current_label = "          iL(0), A =",
                    .time_head = "t,сек"_cp,
                    .voltage_head = "u(t),B"_cp,
                    .current_head = "i(t),A"_cp,
                    .out_of_range_line =
                        "Решение вышло за пределы диапазона чисел, расчёт прерван!"_cp,
                },
            .console =
                {.window_title = "Анализ переходных процессов",
                 .summary =
                     "переходные процессы в цепи постоянного тока по двум уравнениям состояния",
                 .batch_help =
                     "Пакетный режим, без экрана:\n"
                     "  --circuit=ФАЙЛ        прочитать цепь из ФАЙЛА (- значит стандартный ввод) "
                     "и "
                     "вывести\n"
                     "                        все строки таблицы результатов: t, u(t) и i(t)\n"
                     "  --format=csv|json     в каком виде выводить результаты (по умолчанию csv)\n"
                     "В файле цепи строка \"ИМЯ ЗНАЧЕНИЕ\" (или \"ИМЯ = ЗНАЧЕНИЕ\") для каждого "
                     "значения\n"
                     "картинки ввода: tk (время процесса), a10, a11, a12, a20, a21, a22, Uc0 и "
                     "iL0; чего нет\n"
                     "в файле, то равно 0, \"#\" начинает комментарий. Значения подчиняются "
                     "правилам экрана\n"
                     "ввода: не больше 12 знаков, модуль не больше 999999, tk не отрицательно, tk "
                     "и одно из\n"
                     "a11, a12, a21, a22 не 0. О негодном файле говорит одна строка, код "
                     "завершения 2.\n"
                     "С экраном:\n"
                     "  --load=ФАЙЛ           начать с цепью из ФАЙЛА, введённой и принятой\n"},
            .circuit_file = kCircuitFileTexts,
        },
};

// Evaluated while compiling, so a title, menu item or help line that outgrows its place stops the
// build instead of spoiling the screen. If this fails after an edit, shorten the text or change
// the layout it is joined with.
static_assert(shell::FitsScreens(kRussianTexts.signal_synthesis.shell));
// Covers the texts of the tasks themselves, such as the table heads and the calculator's legend,
// which the shell's check does not see.
static_assert(synthesis::FitsScreens(kRussianTexts.signal_synthesis.screens));
// The other program has its own layouts and limits, so passing the check above says nothing about
// these texts, even where the words are the same. The empty help_calc has to pass as well.
static_assert(shell::FitsScreens(kRussianTexts.transient_analysis.shell));
// The console texts are outside all four checks: the line breaks of batch_help are set by hand and
// have to be kept to a readable width by whoever edits them.
static_assert(transient::FitsScreens(kRussianTexts.transient_analysis.screens));

}  // namespace programs
