// A toolkit on an emulated adapter with a headless front end that types a key script, and readers
// for the cells of its text page. When the script is used up while the program waits for a key,
// the run ends with platform::KeysExhausted; the screen is then as the program left it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/headless/headless_frontend.h"
#include "platform/key.h"
#include "toolkit/toolkit.h"

namespace test_support {

using Page = std::array<std::uint16_t, platform::Adapter::kPageCells>;

using platform::cell_index;

template <typename FrontendType = platform::HeadlessFrontend>
struct BasicToolkitRig {
  explicit BasicToolkitRig(std::vector<platform::KeyString> keys = {})
      : frontend(std::move(keys)), tk(adapter, frontend) {}

  std::uint8_t char_at(int row, int col) const {
    return platform::cell_code(adapter.cell(cell_index(row, col)));
  }
  std::uint8_t attr_at(int row, int col) const {
    return platform::cell_attribute(adapter.cell(cell_index(row, col)));
  }
  // The characters of `length` cells from (row, col), as UTF-8.
  std::string text_at(int row, int col, int length) const;
  Page page() const;
  // Fills the page with cells that all differ, character and attribute.
  void fill_pattern();

  platform::Adapter adapter;
  FrontendType frontend;
  toolkit::Toolkit tk;
};

using ToolkitRig = BasicToolkitRig<>;

std::string text_of_cells(const platform::Adapter& adapter, int row, int col, int length);

template <typename FrontendType>
std::string BasicToolkitRig<FrontendType>::text_at(int row, int col, int length) const {
  return text_of_cells(adapter, row, col, length);
}

template <typename FrontendType>
Page BasicToolkitRig<FrontendType>::page() const {
  Page page;
  for (int i = 0; i < platform::Adapter::kPageCells; ++i)
    page[static_cast<std::size_t>(i)] = adapter.cell(i);
  return page;
}

template <typename FrontendType>
void BasicToolkitRig<FrontendType>::fill_pattern() {
  for (int i = 0; i < platform::Adapter::kPageCells; ++i)
    adapter.set_cell(i, static_cast<std::uint16_t>(0x0101 + i * 37));
}

}  // namespace test_support
