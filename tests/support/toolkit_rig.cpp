/*
 * Reads a run of consecutive cells as text, gathering their one-byte character codes first and
 * converting the whole run from CP866 to UTF-8 at the end.
 */
#include "tests/support/toolkit_rig.h"

#include "platform/cp866.h"

namespace test_support {

std::string text_of_cells(const platform::Adapter& adapter, int row, int col, int length) {
  std::string cp866;
  for (int i = 0; i < length; ++i)
    cp866 += static_cast<char>(platform::cell_code(adapter.cell(cell_index(row, col) + i)));
  return platform::utf8_from_cp866(cp866);
}

}  // namespace test_support
