// The NIST StRD linear least-squares data sets with certified values, read
// where they are kept, through the same steps as the program: ReadTable,
// SelectColumns, FitMultiple.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "multireg/core/fitmultiple.h"
#include "multireg/core/readtable.h"
#include "multireg/core/selectcolumns.h"
#include "tempfolder.h"

namespace {

struct NistCase {
  const char* name;
  int rows;
  int output;
  std::vector<int> inputs;
  std::vector<long double> certified;  // B0 (the constant), B1, ...
  long double sdNMinusOne;             // sqrt(RSS / (n - 1)), derived from the exact solution
  // Largest relative error of any coefficient that the double normal
  // equations are held to; the comment on each case records what they reach.
  double tolerance;
};

const NistCase kNistCases[] = {
    // Lower difficulty, one input: reached 8e-13.
    {"Norris", 36, 2, {1}, {-0.262323073774029L, 1.00211681802045L}, 0.872064848988101L, 1e-11},
    // Higher difficulty, six strongly collinear inputs: the normal matrix is
    // badly conditioned, so double normal equations lose about half the
    // digits: reached 8e-9.
    {"Longley",
     16,
     1,
     {2, 3, 4, 5, 6, 7},
     {-3482258.63459582L, 15.0618722713733L, -0.358191792925910E-01L, -2.02022980381683L,
      -1.03322686717359L, -0.511041056535807E-01L, 1829.15146461355L},
     236.138949985796L,
     1e-7},
};

class NistReference : public TempFolderTest, public ::testing::WithParamInterface<NistCase> {};

TEST_P(NistReference, CoefficientsMatchTheCertifiedValues) {
  const NistCase& c = GetParam();
  MultiState state;
  ReadTable(std::string(NIST_DIR) + "/" + c.name + ".txt", state.RowCount, state.ParamCount,
            state.DataTable);
  ASSERT_EQ(state.RowCount, c.rows);
  state.OutputIndex = c.output;
  state.InputCount = static_cast<int32_t>(c.inputs.size());
  for (int k = 1; k <= state.InputCount; ++k) state.InputIndex[k] = c.inputs[k - 1];
  SelectColumns(state.DataTable, state.RowCount, state.InputCount, state.OutputIndex,
                state.InputIndex, state.WorkMatrix, state.OutputColumn);
  FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
              state.Coefficients, state.ResidualSumSquares, "regdat1.dat", "regdat2.dat",
              state.InputCount);

  double worst = 0;
  for (size_t k = 0; k < c.certified.size(); ++k) {
    const long double got = state.Coefficients[k + 1];
    const double relative = std::fabs(static_cast<double>((got - c.certified[k]) / c.certified[k]));
    EXPECT_LT(relative, c.tolerance) << "B" << k;
    worst = std::max(worst, relative);
  }
  const long double sd =
      std::sqrt(static_cast<long double>(state.ResidualSumSquares) / (state.RowCount - 1));
  EXPECT_LT(std::fabs(static_cast<double>((sd - c.sdNMinusOne) / c.sdNMinusOne)), c.tolerance);
  RecordProperty("worst_relative_error", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(Sets, NistReference, ::testing::ValuesIn(kNistCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
