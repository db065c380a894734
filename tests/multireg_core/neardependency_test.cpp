// SPDX-License-Identifier: GPL-3.0-or-later
// A selection that the file's digits make estimable, but whose report, in
// doubles, meets a singular normal system: the error names the inputs that
// the doubles make dependent, and the exact statistics hold all the same.
#include "multireg/core/neardependency.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multireg/core/fitstatistics.h"
#include "multireg/core/loadtablefile.h"
#include "multireg/core/selectmodel.h"
#include "shared/base/runerrors.h"
#include "shared/present/fitmessages.h"
#include "tests/multireg_core/fitdata.h"
#include "tests/support/scratchfolder.h"

namespace {

const std::string kRoundedAway =
    ": rotunjite la double pentru raport, intrarile devin exact dependente si ecuatiile lui "
    "normale nu au solutie unica. Statisticile exacte raman valabile.";

struct DependencyCase {
  const char* name;
  std::vector<Column> inputs;  // five determinations each
  std::vector<int32_t> parameters;
  std::string detail;
};

const DependencyCase kDependencies[] = {
    {"TwiceAnother",
     {{118, 102, 211, 126, 189}, {236, 204, 422, 252, 378}},
     {2, 3},
     "x2 (parametrul 3) este aproape 2 · x1" + kRoundedAway},
    {"CombinationWithAConstant",
     {{1, 2, 3, 5, 8}, {2, 7, 1, 8, 2}, {3, 1.5, 5.5, 4, 10}},
     {4, 2, 6},
     "x3 (parametrul 6) este aproape x1 - 0.5 · x2 + 3" + kRoundedAway},
    {"NegativeFirst",
     {{1, 2, 3, 5, 8}, {-0.25, -0.5, -0.75, -1.25, -2}},
     {1, 5},
     "x2 (parametrul 5) este aproape -0.25 · x1" + kRoundedAway},
    {"Constant",
     {{3, 1, 2, 2, 5}, {7, 7, 7, 7, 7}},
     {2, 3},
     "x2 (parametrul 3) este aproape constanta" + kRoundedAway},
};

class NearDependency : public ::testing::TestWithParam<DependencyCase> {};

TEST_P(NearDependency, NamesTheInputsAndTheirCombination) {
  MultiState state;
  LoadSelection(state, GetParam().inputs, {1, 2, 3, 4, 5});
  for (size_t i = 0; i < GetParam().parameters.size(); ++i) {
    state.InputIndex[static_cast<int32_t>(i) + 1] = GetParam().parameters[i];
  }
  EXPECT_EQ(
      NearDependencyDetail(state.WorkMatrix, state.InputCount, state.RowCount, state.InputIndex),
      GetParam().detail);
}

INSTANTIATE_TEST_SUITE_P(Designs, NearDependency, ::testing::ValuesIn(kDependencies),
                         [](const auto& info) { return std::string(info.param.name); });

class NearCollinearFile : public ScratchFolderTest {};

// Column 3 is 2 × column 2 except 98.000000000000001 in one row, which the
// doubles read as 98: the selection passes, the exact statistics are those
// of a design of full rank with both inputs collinear, and the report's
// solution fails with the inputs named, before either file is written.
TEST_F(NearCollinearFile, ExactStatisticsHoldWhereTheReportFails) {
  MultiState state;
  LoadTableFile(std::string(REPRO_DIR) + "/near-collinear.txt", state);
  ASSERT_EQ(SelectModel("1", "2,3", state), std::nullopt);
  const MultiFitStatistics fit = ComputeExactMultiStatistics(state);
  ASSERT_TRUE(fit.Estimable());
  EXPECT_EQ(fit.Rank, 3);
  // Worked out in rationals from the file's digits.
  EXPECT_NEAR(*fit.RSquared, 0.0909171180217778, 1e-15);
  EXPECT_NEAR(*fit.StandardError, 67.65083084070665, 1e-12);
  EXPECT_NEAR(fit.Coefficients[1].Estimate / 1.3775037154588277e17, 1, 1e-15);
  EXPECT_NEAR(fit.Coefficients[2].Estimate / -6.8875185772941384e16, 1, 1e-15);
  for (const Statistic& factor : fit.VarianceInflation) {
    EXPECT_NEAR(*factor / 1.2069869092924255e35, 1, 1e-14);
  }
  EXPECT_EQ(CollinearityText(fit.VarianceInflation, InputNames(InputParameters(state))),
            "Intrari aproape colineare (VIF > 10): x1 (parametrul 2), x2 (parametrul 3).");
  EXPECT_TRUE(fit.Precision.CorrectDigits.empty());  // no report to compare
  try {
    FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
                state.Coefficients, state.ResidualSumSquares, "regdat1.dat", "regdat2.dat",
                &state.InputIndex);
    FAIL() << "the report's solution did not fail";
  } catch (const InvalidOpError& e) {
    EXPECT_EQ(
        ErrorBoxMessage(e),
        "Invalid floating point operation.\nx2 (parametrul 3) este aproape 2 · x1" + kRoundedAway);
  }
  EXPECT_FALSE(std::filesystem::exists("regdat1.dat"));
}

}  // namespace
