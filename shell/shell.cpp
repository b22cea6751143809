/*
 * Keeps references to the toolkit and the table, which must outlive the shell, and binds F1 and
 * F10 to handlers that call back into it.
 */
#include "shell/shell.h"

#include <cmath>

#include "platform/cp866.h"

namespace shell {

using namespace platform::literals;

Shell::Shell(toolkit::Toolkit& tk, const ProgramTable& table) : tk_(tk), table_(table) {}

void Shell::BindHelp(void (Shell::*handler)()) {
  tk_.console.BindKey(1, [this, handler] { (this->*handler)(); });
  tk_.console.KeyOn(1);
}

void Shell::BindExit() {
  tk_.console.BindKey(10, [this] { EXITPROGRAM(); });
  tk_.console.KeyOn(10);
}

}  // namespace shell
