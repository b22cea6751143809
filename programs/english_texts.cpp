// The English table: the same screens in the terms of the field, in characters of the code page.
#include "platform/cp866.h"
#include "programs/assembled_texts.h"

namespace programs {
namespace {

using namespace platform::literals;

// It must stay constexpr at namespace scope, because AssembledTexts takes it by reference as a
// template argument. Texts marked _cp are in the screen's code page; the files' messages and
// console help are plain literals. {1} and {2} are filled in later, so a rewording must keep their
// numbers. Limits written out in words are not filled in: 400 stands in limit_message, help_input
// and batch_help, and each needs changing by hand. Spaces inside status lines and labels are part
// of their layout. The data-file language is left out here because AssembledTexts sets it.
constexpr TextTable kTable{
    .shell =
        {
            .help_key = "   F1-HELP   "_cp,
            .exit_key = "  F10-EXIT   "_cp,
            .main_menu_title = "═╡  What to do ?  ╞"_cp,
            .check_items = {"Accept these"_cp, "Change one"_cp, " Enter all again"_cp},
            .check_title = "═╡ Check ╞"_cp,
            .number_prompt = "Enter the number"_cp,
            .no_data = "Not all data entered!"_cp,
            .close_title = " < Esc > "_cp,
            .help_close_title = " <Esc> "_cp,
            .about_key_title = "═╡  F5 - about the program ╞"_cp,
            .file_written = "The file has been written to the current directory:"_cp,
            .file_downloaded = "The file has been passed to the browser for download:"_cp,
            .file_not_saved = "The file has not been written:"_cp,
            .file_not_allowed = "no permission to write to the current directory"_cp,
            .file_no_space = "there is no room on the disk"_cp,
            .file_too_many = "too many files within one second"_cp,
            .file_failed = "an error writing to the disk"_cp,
            .file_unavailable = "files cannot be written here"_cp,
        },
    .data_file =
        {
            .standard_input = "standard input",
            .line_too_long = "line longer than {1} characters",
            .cannot_open = "cannot open: {1}",
            .cannot_read = "cannot read: {1}",
            .too_large = "larger than {1} characters, not a data file",
            .longer_than_field = "{1}: longer than the {2} characters the input field takes",
            .not_a_number =
                "{1}: not a number as the input field takes it (digits, at most one \".\", a "
                "\"-\" only in front)",
            .beyond_limit = "{1}: beyond the limit, the magnitude may be at most {2}",
            .negative = "{1}: must not be negative",
            .given_twice = "given twice (first on line {1})",
        },
    .signal_synthesis =
        {
            .shell =
                {
                    .menu_items =
                        {
                            "Input of the spectrum"_cp,
                            "Table of results"_cp,
                            "Graph of the signal"_cp,
                            "Calculator of complex numbers"_cp,
                            "Exit to DOS"_cp,
                        },
                    .title = " S Y N T H E S I S  OF  NON-SINUSOIDAL  S I G N A L S "_cp,
                    .status_texts =
                        {
                            "                           C H O O S E   A   T A S K                            "_cp,
                            "      INPUT  OF  THE  AMPLITUDES  AND  INITIAL  PHASES  OF  THE  HARMONICS      "_cp,
                            "                        R E S U L T S                         < Esc - end >     "_cp,
                            "       C A L C U L A T I O N S   W I T H   C O M P L E X   N U M B E R S        "_cp,
                            "                     P R O C E S S I N G   T H E   D A T A                      "_cp,
                            "                                   E R R O R                                    "_cp,
                        },
                    .limit_message = "The magnitude of a value is at most 400 !        <Esc>"_cp,
                    .sign_message =
                        "The value must not be NEGATIVE !                         <Esc>"_cp,
                    .check_prompt = "of a harmonic (0-10)"_cp,
                    .about =
                        {
                            "Analysis of circuits with non-sinusoidal currents"_cp,
                            "A teaching program for the coursework"_cp,
                            "in the course \"Theory of Electrical Circuits\""_cp,
                            "Version 1.1 "_cp,
                            "Synthesis of a periodic signal from the spectrum"_cp,
                            "of its harmonics: a table of values and a graph"_cp,
                            "(and a calculator for complex numbers)"_cp,
                            "The program works in text mode 80 x 25"_cp,
                            "and on the graphics screen 640 x 480"_cp,
                            "It is controlled from the keyboard only"_cp,
                        },
                    .help_main =
                        {.title = "═╡   What to do ...  ╞"_cp,
                         .lines =
                             {
                                 "To synthesise a non-sinusoidal signal:"_cp,
                                 "  1 - Enter the spectrum of the signal, i.e. the amplitudes and"_cp,
                                 "initial phases of its harmonics."_cp,
                                 "  2 - Write down the values of the signal over one period,"_cp,
                                 "computed with a step of 15° ( 24 points )."_cp,
                                 "  3 - Look at the graph of the non-sinusoidal signal, drawn"_cp,
                                 "with high accuracy ( with a step of 1° )."_cp,
                                 "(The CGA and EGA video modes are not supported)"_cp,
                                 "If you wish, repeat the work with other numerical values."_cp,
                             }},
                    .help_input =
                        {.title = "╡  Input of the spectrum  ╞"_cp,
                         .lines =
                             {
                                 "Values are typed into the cell marked ▄ in the usual way"_cp,
                                 "( keys 1234567890 - .  and ◄─ to erase the last digit )"_cp,
                                 "Largest magnitude = 400. An entry ends with the <Enter> key."_cp,
                                 "<Enter> without digits is the same as entering the value '0'."_cp,
                                 "The initial phases are given in degrees."_cp,
                                 "If you notice a mistake AFTER pressing the <Enter> key,"_cp,
                                 "you can correct it once all the values have been entered."_cp,
                             }},
                    .help_results = {.title = "╡  Table of results  ╞"_cp,
                                     .lines =
                                         {
                                             "Well, and how could I help you with this ?.."_cp,
                                         }},
                    .help_calc =
                        {.title = "╡  Calculator  ╞"_cp,
                         .lines =
                             {
                                 "Numbers are shown in algebraic form."_cp,
                                 "The part being typed is underlined with a wavy line."_cp,
                                 "Digits and the signs of operations are typed in either case on"_cp,
                                 "    the main keyboard or on the numeric keypad."_cp,
                                 "Brackets are not supported."_cp,
                                 "Control letters work in either layout, Latin or Russian, and in"_cp,
                                 "    either case; the keys are those with the Latin letters"_cp,
                                 "    i, q, a, e, m, r"_cp,
                                 "On conversion to exponential form and back, the phase is"_cp,
                                 "    given in degrees and written in place of the imaginary part."_cp,
                                 "Storing a number in memory erases what the memory held."_cp,
                             }},
                    .credit_line =
                        "Synthesis of non-sinusoidal signals, version 1.1. A program for circuit theory."_cp,
                },
            .screens =
                {
                    .spectrum = {.title =
                                     "═╡   Amplitudes and initial phases of the harmonics  ╞"_cp,
                                 .harmonic_head = "  Harmonic   "_cp,
                                 .amplitude_head = " Amplitude   "_cp,
                                 .phase_head = " Init. ph. ° "_cp,
                                 .const_component_label = "     Constant component ="_cp},
                    .angle_head = "X°"_cp,
                    .value_head = "Aout"_cp,
                    .max_label = "Amax="_cp,
                    .mean_label = "Amean="_cp,
                    .calculator = {.title = "╡   Complex  calculator   ╞"_cp,
                                   .exit_title = "╡   Exit - <F10>   ╞"_cp,
                                   .memory_label = "Memory:"_cp,
                                   .number_label = "Number:"_cp,
                                   .operation_label = "Operator:"_cp,
                                   .legend =
                                       {
                                           "  Esc        - Clear"_cp,
                                           "  Enter      - 'Equals'"_cp,
                                           "  ~          - Change the sign"_cp,
                                           "  ←BackSpace - Erase the last digit"_cp,
                                           "  i          - Enter the imaginary part"_cp,
                                           "  M          - Store in memory"_cp,
                                           "  R          - Recall from memory"_cp,
                                           "  + - * /    - Operations"_cp,
                                           "  Q          - Square root"_cp,
                                           "  E          - To exponential form"_cp,
                                           "  A          - To algebraic form"_cp,
                                       },
                                   .overflow = "Overflow"_cp},
                    .graph =
                        {
                            .key_line = "F2 - save the picture   F3 - explore   F4 - hear it"_cp,
                            .explore_key_line =
                                "←→ component  ↑↓ amplitude  PgUp PgDn phase  Enter keep  Esc cancel"_cp,
                            .constant = "Constant:"_cp,
                            .harmonic = "Harmonic"_cp,
                            .amplitude = " A="_cp,
                            .phase = " phase="_cp,
                            .rms = " RMS="_cp,
                            .thd = " THD="_cp,
                            .no_sound = "This terminal has no sound."_cp,
                            .no_sound_where =
                                "The window (--frontend=window) and the web page play it."_cp,
                            .help_title = "╡  Exploring the spectrum  ╞"_cp,
                            .help_lines =
                                {
                                    "F3 on the graph changes the spectrum and shows at once"_cp,
                                    "the signal it gives; the line above the graph names the"_cp,
                                    "component chosen, its amplitude and phase, Amax, RMS, THD."_cp,
                                    "←  →        the constant, harmonic 1, ..., harmonic 10"_cp,
                                    "↑  ↓        amplitude by 1/50 of the graph's full scale"_cp,
                                    "PgUp PgDn   initial phase by 15°, kept within -180..180"_cp,
                                    "F4          hear the signal, 220 Hz; F4 again: silence"_cp,
                                    "Enter       keep these values as the entered data"_cp,
                                    "Esc         back to the entered data as they were"_cp,
                                    "The dotted curve is the chosen component alone; the scale"_cp,
                                    "stays while the curve fits it."_cp,
                                },
                        },
                },
            .console =
                {
                    .window_title = "Synthesis of non-sinusoidal signals",
                    .summary = "synthesis of a periodic signal from its harmonic spectrum",
                    .batch_help =
                        "Batch mode, without a screen:\n"
                        "  --spectrum=FILE       read the spectrum from FILE (- for standard "
                        "input) "
                        "and print\n"
                        "                        the results table: the 24 points, Amax, Amean, "
                        "the "
                        "RMS value\n"
                        "                        and the total harmonic distortion\n"
                        "  --format=csv|json     how the results are printed (csv by default)\n"
                        "  --graph=FILE.png      write the graph as a 640 x 480 picture as well\n"
                        "  --sound=FILE.wav      write the signal's sound as well (2 s, 220 Hz)\n"
                        "  --samples=FILE        print as a spectrum file the spectrum of one "
                        "period\n"
                        "                        sampled in FILE (at least 21 values, one a line)\n"
                        "A spectrum file has a line \"N AMPLITUDE PHASE\" for each harmonic N from "
                        "1 "
                        "to 10 (the\n"
                        "initial phase in degrees, 0 when left out) and \"0 VALUE\" for the "
                        "constant "
                        "component;\n"
                        "what it leaves out is 0, and \"#\" starts a comment. The values obey the "
                        "input screen's\n"
                        "rules: at most 6 characters, magnitudes up to 400, amplitudes not "
                        "negative, "
                        "at least one\n"
                        "amplitude not 0. A bad file is told in one line and gives exit status 2.\n"
                        "On a screen:\n"
                        "  --load=FILE           start with the spectrum of FILE entered and "
                        "accepted\n"
                        "  --sound=FILE.wav      headless: write what F4 on the graph plays\n",
                    .name = "Signal synthesis",
                    .comment = "Synthesis of a periodic signal from its spectrum",
                    .description =
                        "Synthesises a periodic signal from its harmonic spectrum: the student "
                        "enters the constant component and the amplitudes and initial phases of "
                        "harmonics 1 to 10, reads the signal over one period as a table, sees it "
                        "as a graph, and has a calculator for complex numbers.",
                    .keywords = "signal;harmonic;spectrum;",
                    .example = "Enter 1.5 as the amplitude of the first harmonic and keep the "
                               "picture of the input screen:",
                },
            .spectrum_file =
                {
                    .harmonic_number = "harmonic number",
                    .not_a_harmonic =
                        "{1} is not a harmonic: 1 to 10, or 0 for the constant component",
                    .constant_component = "constant component",
                    .harmonic = "harmonic {1}",
                    .amplitude = "harmonic {1} amplitude",
                    .initial_phase = "harmonic {1} initial phase",
                    .one_value = "one value after the 0, no more and no less",
                    .amplitude_and_phase = "an amplitude and an initial phase after the number "
                                           "(the phase may be left out)",
                    .harmonics = "harmonics 1-10",
                    .no_harmonic = "the file gives no harmonic: at least one amplitude must be "
                                   "non-zero, as on the input "
                                   "screen",
                    .all_amplitudes_zero = "every amplitude is 0: at least one must be non-zero, "
                                           "as on the input screen",
                },
            .samples_file =
                {
                    .sample = "sample",
                    .one_value = "one value a line",
                    .too_few = "{1} samples: one period needs at least {2}",
                    .beyond_limit = "{1} after the analysis: beyond the limit, the magnitude may "
                                    "be at most {2}",
                    .no_harmonic = "every amplitude of harmonics 1-10 rounds to 0: no such "
                                   "spectrum can be entered",
                    .spectrum_of = "the spectrum of one period of {1} samples ({2}), "
                                   "signal_synthesis --samples",
                    .left_out = "RMS value of what harmonics 1-10 leave out: {1}",
                },
        },
    .transient_analysis =
        {
            .shell =
                {
                    .menu_items =
                        {
                            "Input of the data"_cp,
                            "Table of results"_cp,
                            "Exit to DOS"_cp,
                        },
                    .title = "      A N A L Y S I S   OF   T R A N S I E N T S      "_cp,
                    .status_texts =
                        {
                            "                           C H O O S E   A   T A S K                            "_cp,
                            "               I N P U T   O F   T H E   I N I T I A L   D A T A                "_cp,
                            "  ↓,PgDn - next page  ↑,PgUp - prev. page  F3 - graph  F4 - analysis  Esc - end "_cp,
                            "                                   E R R O R                                    "_cp,
                        },
                    .limit_message = "The magnitude of a value is at most 999999 !     <Esc>"_cp,
                    .sign_message =
                        "The value must not be NEGATIVE !                         <Esc>"_cp,
                    .check_prompt = "in the order of input"_cp,
                    .about =
                        {
                            "Analysis of transients in DC circuits"_cp,
                            "A teaching program for the coursework"_cp,
                            "in the course \"Theory of Electrical Circuits\""_cp,
                            "Version 2.1 "_cp,
                            "A transient computed from its two state equations"_cp,
                            "by the Runge - Kutta - Merson method"_cp,
                            "(a table of u(t) and i(t) values, paged)"_cp,
                            "The program works in text mode 80 x 25"_cp,
                            "and reads or writes files when asked"_cp,
                            "It is controlled from the keyboard only"_cp,
                        },
                    .help_main =
                        {.title = "═╡   What to do ...  ╞"_cp,
                         .lines =
                             {
                                 "To analyse a transient:"_cp,
                                 "  1 - Set up the differential equations of the circuit by the"_cp,
                                 "state-variable method for the capacitor voltage and the"_cp,
                                 "inductor current:"_cp,
                                 "│  u'(t) = a10 + a11*u(t) + a12*i(t)  │"_cp,
                                 "│  i'(t) = a20 + a21*u(t) + a22*i(t)  │"_cp,
                                 "  2 - Find the initial conditions of the transient and"_cp,
                                 "estimate its duration from the largest of the time"_cp,
                                 "constants (see the operator method)."_cp,
                                 "  3 - Compute and write down the values of u(t) and i(t)."_cp,
                                 "If you wish, repeat the work with other numerical values."_cp,
                             }},
                    .help_input =
                        {.title = "╡  Input of the initial data  ╞"_cp,
                         .lines =
                             {
                                 "Values are typed into the cell marked ▄ in the usual way"_cp,
                                 "( keys 1234567890 - .  and ◄─ to erase the last digit )"_cp,
                                 "Largest magnitude = 999999. An entry ends with the <Enter> key."_cp,
                                 "<Enter> without digits is the same as entering the value '0'."_cp,
                                 "If you notice a mistake AFTER pressing the <Enter> key,"_cp,
                                 "you can correct it once all the values have been entered."_cp,
                             }},
                    .help_results = {.title = "╡  Table of results  ╞"_cp,
                                     .lines =
                                         {
                                             "The list of values is paged with the keys:"_cp,
                                             // Padded as long as the next, so that the two
                                             // centred lines line up.
                                             "↓ or PgDn - next page,   "_cp,
                                             "↑ or PgUp - previous page"_cp,
                                         }},
                    .help_graph =
                        {.title = "╡  Graph  ╞"_cp,
                         .lines =
                             {
                                 "u(t) above, i(t) below: the points of the table joined"_cp,
                                 "by straight lines; dotted - the steady state and tk"_cp,
                                 "F2 - save the picture,  F4 - circuit analysis,"_cp,
                                 "Esc - back to the table"_cp,
                             }},
                    .credit_line =
                        "Transient analysis, version 2.1. A teaching program for circuit theory."_cp,
                },
            .screens =
                {
                    .input_title = "═╡  Initial  data  ╞"_cp,
                    .duration_label = "       Duration of the transient (s):   tk ="_cp,
                    .voltage_label = "          Uc(0), V =",
                    .current_label = "          iL(0), A =",
                    .time_head = "t,s",
                    .voltage_head = "u(t),V",
                    .current_head = "i(t),A",
                    .out_of_range_line =
                        "The solution exceeded the number range: computing halted!"_cp,
                    .analysis =
                        {
                            .title = "╡  Circuit analysis  ╞"_cp,
                            .equation = "Characteristic equation:"_cp,
                            .roots = "Roots:"_cp,
                            .kind = "Transient:"_cp,
                            .kinds = {"aperiodic"_cp, "critical"_cp, "oscillatory"_cp, "grows"_cp,
                                      "does not settle"_cp},
                            .frequency = "frequency, rad/s"_cp,
                            .period = "period, s"_cp,
                            .damping = "damping, 1/s"_cp,
                            .time_constants = "Time constants, s:"_cp,
                            .none = "none"_cp,
                            .duration = "Duration of the transient 3/min|Re p|, s:"_cp,
                            .not_over = "  The transient is not over by tk"_cp,
                            .much_longer =
                                "  tk is more than ten times the duration of the transient"_cp,
                            .steady_state = "Steady state:"_cp,
                            .no_steady_state = "none (the matrix is singular)"_cp,
                            .solution = "Solution by the classical method:"_cp,
                            .deviation = "Largest difference from the table:"_cp,
                        },
                    .duration_mark = "tk"_cp,
                },
            .console =
                {
                    .window_title = "Transient analysis",
                    .summary = "transients of a DC circuit from its two state equations",
                    .batch_help =
                        "Batch mode, without a screen:\n"
                        "  --circuit=FILE        read the circuit from FILE (- for standard input) "
                        "and print\n"
                        "                        every row of the results table: t, u(t) and i(t)\n"
                        "  --format=csv|json     how the results are printed (csv by default); the "
                        "JSON\n"
                        "                        adds \"analysis\": the roots, the kind of "
                        "transient,\n"
                        "                        the time constants, the steady state, the "
                        "solution by\n"
                        "                        the classical method and its difference from the "
                        "table\n"
                        "  --graph=FILE.png      write the graph of u(t) and i(t) as a 640 x 480 "
                        "picture\n"
                        "  --netlist=FILE --format=csv|json|circuit\n"
                        "                        read the circuit as a SPICE netlist (one C, one "
                        "L, resistors,\n"
                        "                        DC sources, .tran, .ic), derive its state "
                        "equations and print\n"
                        "                        the results (the JSON with \"equations\") or the "
                        "circuit file\n"
                        "A circuit file has a line \"NAME VALUE\" (or \"NAME = VALUE\") for each "
                        "value of the\n"
                        "input picture: tk (the duration), a10, a11, a12, a20, a21, a22, Uc0 and "
                        "iL0; "
                        "what it\n"
                        "leaves out is 0, and \"#\" starts a comment. The values obey the input "
                        "screen's rules:\n"
                        "at most 12 characters, magnitudes up to 999999, tk not negative, tk and "
                        "one "
                        "of a11,\n"
                        "a12, a21, a22 not 0. A bad file is told in one line and gives exit status "
                        "2.\n"
                        "On a screen:\n"
                        "  --load=FILE           start with the circuit of FILE entered and "
                        "accepted\n"
                        "  --netlist=FILE        start on the input screen with the netlist's "
                        "equations typed in\n"
                        "                        and the check dialog open (Enter accepts them)\n",
                    .name = "Transient analysis",
                    .comment = "Transients in a DC circuit",
                    .description = "Analyses the transient in a DC circuit described by two state "
                                   "equations, integrated with an adaptive Runge-Kutta-Merson "
                                   "method, and pages through t, u(t) and i(t).",
                    .keywords = "transient;differential equation;",
                    .example = "Open the help of the main menu and keep its picture:",
                },
            .circuit_file =
                {
                    .two_equals = "more than one \"=\" on the line",
                    .name_and_value = "a name and a value, such as \"tk 5\"",
                    .no_such_value = "no such value: the names are {1}",
                    .one_value = "one value after the name, no more and no less",
                    .duration_zero = "the duration is 0 or not given: it must be above 0, as on "
                                     "the input screen",
                    .all_four_zero =
                        "all four are 0: one at least must not be, as on the input screen",
                },
            .netlist_file =
                {
                    .element_line =
                        "two nodes and a value after the name, as \"{1} 1 2 10k\" (a capacitor or "
                        "an inductor may add IC=VALUE)",
                    .source_line = "two nodes and a value after the name, as \"{1} 1 0 DC 10\"",
                    .unknown_element = "unknown element: R, C, L, V and I are read",
                    .unknown_card = "a card not read here: .tran, .ic and .end are",
                    .node_name = "{1}: a node's name is letters and digits",
                    .not_a_value =
                        "{1}: not a value (a number with a SPICE suffix, as 10k or 4.7uF)",
                    .not_above_zero = "the value must be above 0",
                    .initial_value = "{1}: not an initial value (IC=VALUE)",
                    .ic_card = "{1}: the card is \".ic v(NODE)=VALUE ...\"",
                    .no_such_node = "{1}: no element is connected to that node",
                    .tran_card =
                        "the card is \".tran TSTEP TSTOP [TSTART [TMAX]] [UIC]\", with TSTEP and "
                        "TSTOP above 0",
                    .no_tran = "no .tran card: its TSTOP is the duration tk",
                    .continuation = "a \"+\" line with no line before it to continue",
                    .too_many = "more than {1} elements: too many for a circuit of this program",
                    .second_capacitor =
                        "a second capacitor (the first is {1} on line {2}): the program's "
                        "circuits have exactly one",
                    .second_inductor =
                        "a second inductor (the first is {1} on line {2}): the program's "
                        "circuits have exactly one",
                    .no_capacitor = "the netlist has none: the program's circuits have exactly one",
                    .no_inductor = "the netlist has none: the program's circuits have exactly one",
                    .capacitor = "capacitor",
                    .inductor = "inductor",
                    .one_connection = "node {1} has no other connection",
                    .not_connected =
                        "its part of the circuit ({1}) is not connected to the reference node 0",
                    .capacitor_loop =
                        "a loop of the capacitor with voltage sources only ({1}): its voltage is "
                        "then not a state variable",
                    .inductor_cutset =
                        "a cutset of the inductor with current sources only ({1}): its current "
                        "is then not a state variable",
                    .voltage_loop =
                        "a loop of voltage sources only ({1}): the circuit has no solution",
                    .current_cutset =
                        "a cutset of current sources only ({1}): the circuit has no solution",
                    .beyond_limit = "{1}: beyond the input limit, the magnitude may be at most {2}",
                    .duration_zero =
                        "TSTOP is 0 in the input field's 12 characters: it must be above 0",
                    .all_four_zero =
                        "all four are 0 in the input field's 12 characters: one at least must not "
                        "be, as on the input screen",
                    .circuit_header =
                        "The circuit of the netlist \"{1}\", for transient_analysis --circuit",
                    .circuit_elements =
                        "Uc: the voltage of {1} from node {2} to node {3}; iL: the current "
                        "through {4} from node {5} to node {6}",
                    .circuit_rounded =
                        "Rounded to what the input field holds (12 characters); in full:",
                },
        },
    .course = {.generic_name = "Electrical circuits course program",
               .keywords = "circuit;electrical;engineering;"},
};

}  // namespace

// Naming kTexts instantiates the assembly, and with it the compile-time checks: a text too large
// for its place, or a menu, status, about or checked help line left empty, stops the build here.
// For example, dropping "Exit to DOS" from the end of a menu leaves an empty last item, which
// EveryTextGiven refuses. The language argument must be the table's own, as it is copied into the
// file messages of both programs. The help and status lines are static members of
// AssembledShellTable, so spans to them stay valid in this copy.
constexpr LanguageTexts kEnglishTexts =
    AssembledTexts<kTable, platform::Language::kEnglish>::kTexts;

}  // namespace programs
