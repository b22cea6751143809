/*
 * Holds the fixed data with which the shell presents the signal synthesis program in Russian:
 * menu, bars, field limits, check dialog and help windows. The arrays are constexpr and the table
 * at the end points to them, so they live as long as the program and nothing is copied or freed.
 * Numbers given to the shell are repeated inside the texts the user reads, so a limit or a key has
 * to be changed in both. Two assertions stop the build when a text no longer fits its place.
 */
#include "programs/signal_synthesis_table.h"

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

// The order carries meaning: status modes 1, 2 and 4 below describe the first, second and fourth
// items, so moving an item means renumbering its status text too.
constexpr std::array<std::string_view, 5> kMenuItems = {
    "Ввод спектра сигнала"_cp, "Вывод результатов "_cp, "Построение графика"_cp,
    "Калькулятор комплексных чисел"_cp, "Выход в DOS"_cp};

// SHOWMODE looks a text up by its mode number, not by its position, so gaps are allowed. There is
// no entry for 3, the graph: a call with 3 would leave the bottom row without text. Mode 100 is
// the error bar that NODATABOX asks for. The blanks on both sides are part of the text, as each
// has to fill the whole row.
constexpr std::array<StatusText, 6> kStatusTexts = {{
    {0, "                      В Ы Б О Р    Р О Д А     Р А Б О Т Ы                      "_cp},
    {1, "                   ВВОД  АМПЛИТУД  И  НАЧАЛЬНЫХ  ФАЗ  ГАРМОНИК                  "_cp},
    {2, "                  В Ы В О Д    Р Е З У Л Ь Т А Т О В          < Esc - конец >   "_cp},
    {4, "        В Ы Ч И С Л Е Н И Я   С   К О М П Л Е К С Н Ы М И   Ч И С Л А М И       "_cp},
    {10, "                    О Б Р А Б О Т К А      И Н Ф О Р М А Ц И И                  "_cp},
    {100, "                               О Ш И Б К А                                      "_cp},
}};

// Each entry gives a row, a column or kCentred, and the text. Skipped rows, such as 3 and 7, stay
// blank and separate the groups. The version number stands here and again in credit_line.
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

// A continued sentence starts at column 12 to stand under the text of its numbered step. The
// figures agree with each other: a period of 360° in steps of 15° gives 24 points.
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

// The cell mark and the limit of 400 quoted here repeat FieldMark and FieldLimit of the table
// below; changing either there makes this help wrong.
constexpr std::array<WindowLine, 7> kHelpInputLines = {{
    {2, 4, "Данные вводятся в ячейку, помеченную знаком ▄, обычным способом"_cp},
    {3, 4, "( т.е. клавиши 1234567890 - .  и ◄─  стирание последней цифры )"_cp},
    {4, 4, "максимальное значение = 400. Ввод завершается клавишей <Enter>."_cp},
    {5, 4, "Нажатие <Enter> без ввода чисел эквивалентно вводу значения '0'"_cp},
    {7, kCentred, "Значения начальных фаз указываются в градусах."_cp},
    {9, kCentred, "Если ошибка замечена ПОСЛЕ нажатия клавиши <Enter>,"_cp},
    {10, 3, "то ее можно будет исправить после завершения ввода всех гармоник."_cp},
}};

constexpr std::array<WindowLine, 1> kHelpResultsLines = {{
    {2, kCentred, "Ну и чем же я могу в этом деле Вам помочь ?.."_cp},
}};

// Continued lines are indented by blanks inside the text, so that all rows can start at column 3.
// The longest, the second, has 68 characters and ends at column 3 + 68 - 1 = 70, inside the
// window's width of 73.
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

// The bar is exactly one screen row: a shorter text would leave the end of row 25 in another
// colour, and a longer one would run past it.
static_assert(shell::AllOfLength(kStatusTexts, 80));
// The 59 has to equal the width in the about window below. The help windows have no such
// assertion, so a longer line there needs its width checked by hand.
static_assert(shell::FitsWindow(kAboutLines, 59));

}  // namespace

// In each window the third number, its height, is its last text row plus 3: the about text ends at
// row 14 and needs 17, the results help ends at row 2 and needs 5. Adding a row means raising the
// height. In the check dialog, round_down floors a typed harmonic number before the range test, so
// 10.5 becomes 10 and is accepted, while 11 is asked for again. Harmonic 0 is a valid choice here.
const shell::ProgramTable kSignalSynthesisTable{
    .menu_items = kMenuItems,
    .title = "   С И Н Т Е З   НЕСИНУСОИДАЛЬНЫХ   С И Г Н А Л О В   "_cp,
    .status_texts = kStatusTexts,
    .field = {.MaxLen = 6,
              .FieldLimit = 400,
              .FieldMark = "▄"_cp,
              .limit_message = "Модуль вводимого значения не больше 400 !        <Esc>"_cp,
              .sign_message = "Вводимое значение должно быть ПОЛОЖИТЕЛЬНО !             <Esc>"_cp},
    .check = {.number_window_width = 26,
              .second_prompt = "гармоники (0-10)"_cp,
              .number_column = 12,
              .round_down = true,
              .first_item = 0,
              .last_item = 10},
    .about = {5, 11, 17, 59, toolkit::COLORATTR(15, 2), 1, {}, kAboutLines},
    .help_main = {5, 4, 15, 70, toolkit::COLORATTR(0, 3), 2, "═╡   Что  делать ...  ╞"_cp,
                  kHelpMainLines},
    .help_input = {11, 5, 13, 71, toolkit::COLORATTR(0, 3), 2, "╡  Ввод спектра сигнала  ╞"_cp,
                   kHelpInputLines},
    .help_results = {13, 6, 5, 66, toolkit::COLORATTR(0, 3), 2, "╡  Вывод результатов  ╞"_cp,
                     kHelpResultsLines},
    .help_calc = {6, 4, 15, 73, toolkit::COLORATTR(0, 3), 2, "╡  КалькуляторЪ  ╞"_cp,
                  kHelpCalcLines},
    .credit_line =
        "Синтез несинусоидальных сигналов, версия 1.1. Учебная программа по теории цепей."_cp,
};

}  // namespace programs
