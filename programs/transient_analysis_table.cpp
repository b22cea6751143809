/*
 * Holds the fixed data with which the shell presents the transient analysis program in Russian.
 * The constexpr arrays come first and the table at the end refers to them, so they need no owner
 * and stay valid for the whole run. Menu positions tie this data to the dispatch in
 * transient_analysis.cpp, and mode numbers tie it to SHOWMODE. Limits and keys named in the texts
 * repeat values held elsewhere and have to change with them.
 */
#include "programs/transient_analysis_table.h"

#include <array>
#include <string_view>

#include "platform/cp866.h"
#include "toolkit/menu.h"

namespace programs {
namespace {

using namespace platform::literals;
using shell::kCentred;
using shell::StatusText;
using shell::WindowLine;

// The positions, counted from 1, are the dispatch keys of Run in transient_analysis.cpp: 1 enters
// data, 2 shows results, 3 exits. A new item needs a task under its number there.
constexpr std::array<std::string_view, 3> kMenuItems = {"Ввод данных "_cp, "Вывод результатов "_cp,
                                                        "Выход в DOS "_cp};

// Mode 2 uses the bar to name the paging keys instead of a heading, so it has to agree with the
// keys the results screen accepts. Mode 100 is the error bar shown by NODATABOX.
constexpr std::array<StatusText, 4> kStatusTexts = {{
    {0, "                      В Ы Б О Р    Р О Д А     Р А Б О Т Ы                      "_cp},
    {1, "                     В В О Д   И С Х О Д Н Ы Х   Д А Н Н Ы Х                    "_cp},
    {2, "  ↓ или PgDwn - следующая стр.,   ↑ или PgUp - предыдущая стр.,   Esc - конец   "_cp},
    {100, "                               О Ш И Б К А                                      "_cp},
}};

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

// The two equations fix the names a10 to a22 that the user has to prepare. The bars at both ends
// of rows 7 and 8 line up because the two texts are equally long and both centred.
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

// The limit 999999 and the cell mark are repeated from the field settings below and have to follow
// any change there.
constexpr std::array<WindowLine, 6> kHelpInputLines = {{
    {2, 4, "Данные вводятся в ячейку, помеченную знаком ▄, обычным способом"_cp},
    {3, 4, "( т.е. клавиши 1234567890 - .  и ◄─  стирание последней цифры )"_cp},
    {4, 4, "максимальное значение=999999. Ввод завершается клавишей <Enter>."_cp},
    {5, 4, "Нажатие <Enter> без ввода чисел эквивалентно вводу значения '0'"_cp},
    {8, kCentred, "Если ошибка замечена ПОСЛЕ нажатия клавиши <Enter>,"_cp},
    {9, 3, "то ее можно будет исправить после завершения ввода всех значений."_cp},
}};

// These keys are the ones named in the status text of mode 2; the two texts have to stay in step.
constexpr std::array<WindowLine, 3> kHelpResultsLines = {{
    {2, kCentred, "Листание списка значений производится клавишами:"_cp},
    {4, kCentred, "↓ или PgDwn - следующая страница,"_cp},
    {5, kCentred, "↑ или PgUp  - предыдущая страница"_cp},
}};

// Lengths are counted after the _cp conversion, in which one character takes one byte, so 80 means
// 80 screen columns.
static_assert(shell::AllOfLength(kStatusTexts, 80));
// The 59 repeats the width of the about window in the table below.
static_assert(shell::FitsWindow(kAboutLines, 59));

}  // namespace

// A field takes up to 12 characters, though its limit has six digits, which leaves room for a sign
// and decimals. In the check dialog the typed number is tested as it stands: 9.5 is above
// last_item and is asked for again, and so is 0, because the values are counted from 1. A window's
// height is its last text row plus 3, as in the input help, which ends at row 9 and is 12 high.
// The calculator help stays empty because the menu has no calculator.
const shell::ProgramTable kTransientAnalysisTable{
    .menu_items = kMenuItems,
    .title = "    АНАЛИЗ   П Е Р Е Х О Д Н Ы Х   П Р О Ц Е С С О В  "_cp,
    .status_texts = kStatusTexts,
    .field = {.MaxLen = 12,
              .FieldLimit = 999999,
              .FieldMark = "▄  "_cp,
              .limit_message = "Модуль вводимого значения не больше 999999 !     <Esc>"_cp,
              .sign_message = "Вводимое значение должно быть ПОЛОЖИТЕЛЬНО !             <Esc>"_cp},
    .check = {.number_window_width = 28,
              .second_prompt = "по порядку ввода"_cp,
              .number_column = 15,
              .round_down = false,
              .first_item = 1,
              .last_item = 9},
    .about = {5, 11, 17, 59, toolkit::COLORATTR(15, 2), 1, {}, kAboutLines},
    .help_main = {5, 4, 17, 70, toolkit::COLORATTR(0, 3), 2, "═╡   Что  делать ...  ╞"_cp,
                  kHelpMainLines},
    .help_input = {11, 5, 12, 71, toolkit::COLORATTR(0, 3), 2, "╡  Ввод исходных данных  ╞"_cp,
                   kHelpInputLines},
    .help_results = {11, 6, 8, 66, toolkit::COLORATTR(0, 3), 2, "╡  Вывод результатов  ╞"_cp,
                     kHelpResultsLines},
    .help_calc = {},
    .credit_line = "Анализ переходных процессов, версия 2.1. Учебная программа по теории цепей."_cp,
};

}  // namespace programs
