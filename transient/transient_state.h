// The program-wide variables of transient_analysis that the data input, the integration and the
// results table share. Every real is held in single precision, including the counters and flags,
// which always hold whole numbers. Vectors of the integration keep the numbering of the equations:
// element 1 is u (the capacitor voltage), element 2 is i (the inductor current); element 0 is
// unused. Rows of the point table are indexed only through Row(), which refuses a row out of range.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace transient {

// The nine values of one exercise and the check of their usability.
struct TransientDataRecord {
  float tk = 0;  // duration of the transient, seconds
  float a10 = 0;
  float a11 = 0;
  float a12 = 0;
  float a20 = 0;
  float a21 = 0;
  float a22 = 0;
  float Uc0 = 0;
  float iL0 = 0;
  float DataCheck = 0;  // 0: not all data entered
};

struct TransientState {
  static constexpr int kMaxRows = 200;  // accepted steps; rows 0..200 exist
  static constexpr int kEquations = 2;
  using Vector = std::array<float, kEquations + 1>;
  using Column = std::array<float, kMaxRows + 1>;

  TransientDataRecord TransientData;

  // The point table: row 0 is the initial state, row k the state after the k-th accepted step.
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

  // The integration.
  float TimeT = 0;
  float StepH = 0;
  float EndTime = 0;
  float Tolerance = 0;
  float EqCount = 0;
  Vector StateY{};
  Vector StateZ{};
  Vector Deriv{};
  Vector K1{};
  Vector K3{};
  Vector K4{};
  Vector K5{};
  float Rejected = 0;
  float SmallCount = 0;

  // The results table.
  float PageStart = 0;
  std::string FmtT;
  std::string FmtU;
  std::string FmtI;
  std::string LastKey;  // shared with the help and about handlers, which may empty it

  static std::size_t Row(float k) {
    if (!(k >= 0 && k <= kMaxRows)) throw std::out_of_range("point table row out of range");
    return static_cast<std::size_t>(k);
  }
};

}  // namespace transient
