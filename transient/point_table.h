// What the integration gives: the point table of the transient, row 0 the initial state and row k
// the state after the k-th accepted step, with the largest magnitude of each column. Rows are
// indexed only through Row(), which refuses a row out of range.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace transient {

struct PointTable {
  static constexpr int kMaxRows = 200;  // accepted steps; rows 0..200 exist
  using Column = std::array<float, kMaxRows + 1>;

  Column PointT{};
  Column PointU{};
  Column PointI{};
  float PointCount = 0;  // n; rows 0..n are valid
  // The solution left the range of single precision: the run ended at row n, which the results
  // table then lists too, with a word that the computation was cut short.
  bool OutOfRange = false;
  float MaxAbsT = 0;
  float MaxAbsU = 0;
  float MaxAbsI = 0;

  static std::size_t Row(float k) {
    if (!(k >= 0 && k <= kMaxRows)) throw std::out_of_range("point table row out of range");
    return static_cast<std::size_t>(k);
  }
};

}  // namespace transient
