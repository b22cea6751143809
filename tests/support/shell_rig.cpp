/*
 * Finds a program's Russian shell table by name; an unknown name throws at once instead of leading
 * to a null descriptor.
 */
#include "tests/support/shell_rig.h"

#include <stdexcept>
#include <string>

#include "programs/program_list.h"

namespace test_support {

const shell::ProgramTable& table_of(std::string_view program) {
  const programs::ProgramDescriptor* found = programs::find_program(program);
  if (!found) throw std::invalid_argument("no program named " + std::string(program));
  return found->table_in(platform::Language::kRussian);
}

}  // namespace test_support
