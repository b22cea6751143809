#include "transient/results_export.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/results_file.h"

namespace transient {
namespace {

// Rows 0..3 computed: t = k / 100 s, u = -2k V (a negative zero in row 0), i = 0.5 A; formats
// from their magnitudes.
TransientState FourRows(bool out_of_range) {
  TransientState state;
  state.TransientData.DataCheck = 1;
  state.PointCount = 3;
  for (std::size_t k = 0; k <= 3; ++k) {
    state.PointT[k] = static_cast<float>(k) / 100;
    state.PointU[k] = -2.0f * static_cast<float>(k);
    state.PointI[k] = 0.5f;
  }
  state.MaxAbsT = 0.03f;
  state.MaxAbsU = 6;
  state.MaxAbsI = 0.5f;
  state.OutOfRange = out_of_range;
  return state;
}

TEST(TransientResultsFile, ListsTheRowsOfTheTableAndSaysWhenTheRunWasCutShort) {
  EXPECT_EQ(shell::ToCsv(ResultsOf(FourRows(false))),
            "t_shown,t,u_shown,u,i_shown,i,out_of_range\n"
            "0.00000,0,0.0000,0,0.5000,0.5,no\n"
            "0.01000,0.01,-2.0000,-2,0.5000,0.5,\n"
            "0.02000,0.02,-4.0000,-4,0.5000,0.5,\n");
  // After a run cut short the last row is listed too, as on the screen.
  EXPECT_EQ(shell::ToCsv(ResultsOf(FourRows(true))),
            "t_shown,t,u_shown,u,i_shown,i,out_of_range\n"
            "0.00000,0,0.0000,0,0.5000,0.5,yes\n"
            "0.01000,0.01,-2.0000,-2,0.5000,0.5,\n"
            "0.02000,0.02,-4.0000,-4,0.5000,0.5,\n"
            "0.03000,0.03,-6.0000,-6,0.5000,0.5,\n");
}

}  // namespace
}  // namespace transient
