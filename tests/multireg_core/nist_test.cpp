// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "tests/support/certified.h"
#include "tests/support/scratchfolder.h"

namespace {

struct NistCase {
  const char* name;
  int rows;
  int output;
  std::vector<int> inputs;
  // Largest relative error of any coefficient that the double normal
  // equations are held to; the comment on each case records what they reach.
  double tolerance;
};

const NistCase kNistCases[] = {
    // Lower difficulty, one input: reached 8e-13.
    {"Norris", 36, 2, {1}, 1e-11},
    // Higher difficulty, six strongly collinear inputs: the normal matrix is
    // badly conditioned, so double normal equations lose about half the
    // digits: reached 8e-9.
    {"Longley", 16, 1, {2, 3, 4, 5, 6, 7}, 1e-7},
};

class NistReference : public ScratchFolderTest, public ::testing::WithParamInterface<NistCase> {};

TEST_P(NistReference, CoefficientsMatchTheCertifiedValues) {
  SKIP_WITHOUT_NIST_DATA();
  const NistCase& c = GetParam();
  MultiState state;
  ReadTable(std::string(NIST_DIR) + "/" + c.name + ".txt", state.RowCount, state.ParamCount,
            state.DataTable, state.DataText);
  ASSERT_EQ(state.RowCount, c.rows);
  state.OutputIndex = c.output;
  state.InputCount = static_cast<int32_t>(c.inputs.size());
  for (int k = 1; k <= state.InputCount; ++k) state.InputIndex[k] = c.inputs[k - 1];
  SelectColumns(state.DataTable, state.RowCount, state.InputCount, state.OutputIndex,
                state.InputIndex, state.WorkMatrix, state.OutputColumn);
  FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
              state.Coefficients, state.ResidualSumSquares, "regdat1.dat", "regdat2.dat");

  // B0 (the constant), B1, ...
  const std::vector<long double> certified = CertifiedValues(c.name, "parameters");
  ASSERT_EQ(certified.size(), c.inputs.size() + 1);
  double worst = 0;
  for (size_t k = 0; k < certified.size(); ++k) {
    const long double got = state.Coefficients[static_cast<int32_t>(k) + 1];
    const double relative = std::fabs(static_cast<double>((got - certified[k]) / certified[k]));
    EXPECT_LT(relative, c.tolerance) << "B" << k;
    worst = std::max(worst, relative);
  }
  const long double sd =
      std::sqrt(static_cast<long double>(state.ResidualSumSquares) / (state.RowCount - 1));
  const long double certifiedSd = CertifiedValues(c.name, "sd_n_minus_1").at(0);
  EXPECT_LT(std::fabs(static_cast<double>((sd - certifiedSd) / certifiedSd)), c.tolerance);
  RecordProperty("worst_relative_error", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(Sets, NistReference, ::testing::ValuesIn(kNistCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
