// The results table of transient_analysis: t, u(t) and i(t) of the point table, fifteen rows a
// page, paged with PgUp/PgDn or the arrows until Esc. It draws straight on the screen through the
// console and opens no window.
#pragma once

#include <string>

#include "shell/shell.h"
#include "toolkit/console.h"
#include "transient/transient_state.h"
#include "transient/transient_texts.h"

namespace transient {

void SHOWRESULTS(TransientState& state, shell::Shell& shell, const TransientTexts& texts);

// The fifteen data lines of the page that starts at PageStart.
void SHOWPAGE(const TransientState& state, toolkit::Console& console);

// The rows the table lists: 0..n-1, and row n too after a run cut short by the range of the
// numbers, since nothing comes after it.
float ListedRows(const TransientState& state);

// The column formats for the largest magnitudes of the last computation.
std::string TimeFormatFor(float max_abs_t);
std::string ValueFormatFor(float max_abs);

}  // namespace transient
