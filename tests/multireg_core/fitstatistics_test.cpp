// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the multiple regression: against NIST's certified
// values, against the textbook formulas on random data, the precision
// warning where the normal equations lose digits, and the collinear inputs.
#include "multireg/core/fitstatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "multireg/core/readtable.h"
#include "shared/present/fitmessages.h"
#include "tests/multireg_core/fitdata.h"
#include "tests/support/certified.h"
#include "tests/support/directstats.h"
#include "tests/support/scratchfolder.h"

namespace {

struct NistCase {
  const char* name;
  // The polynomial sets become inputs x, x^2 .. x^degree; 0 for Longley,
  // whose file holds y and the six inputs.
  int degree;
  long double tolerance;  // relative, for every statistic but the parameters
  long double parameterTolerance;
};

// Inputs and output of a set as the window's selection would give them.
void LoadNistSet(const NistCase& c, MultiState& state) {
  ReadTable(std::string(NIST_DIR) + "/" + c.name + ".txt", state.RowCount, state.ParamCount,
            state.DataTable, state.DataText);
  std::vector<Column> inputs;
  Column y;
  for (int i = 1; i <= state.RowCount; ++i) {
    if (c.degree == 0) {
      for (int j = 2; j <= 7; ++j) {
        if (inputs.size() < 6) inputs.resize(6);
        inputs[j - 2].push_back(state.DataTable(i, j));
      }
      y.push_back(state.DataTable(i, 1));
    } else {
      inputs.resize(c.degree);
      for (int j = 1; j <= c.degree; ++j)
        inputs[j - 1].push_back(std::pow(state.DataTable(i, 1), j));
      y.push_back(state.DataTable(i, 2));
    }
  }
  LoadSelection(state, inputs, y);
}

class NistStatistics : public ScratchFolderTest, public ::testing::WithParamInterface<NistCase> {};

TEST_P(NistStatistics, MatchTheCertifiedValues) {
  SKIP_WITHOUT_NIST_DATA();
  const NistCase& c = GetParam();
  MultiState state;
  LoadNistSet(c, state);
  Fit(state);
  const MultiFitStatistics stats = ComputeMultiStatistics(state);

  ExpectCertifiedStatistics(stats, c.name, state.RowCount, state.InputCount, c.tolerance,
                            c.parameterTolerance);
}

// Worst relative error reached over R2, adjusted R2, residual and coefficient
// errors: Norris 1.2e-14, Pontius 1.7e-14 (the residuals of coefficients
// rounded to double), Longley 1.2e-15, Wampler3, 4 and 5 3.5e-15.
INSTANTIATE_TEST_SUITE_P(StRD, NistStatistics,
                         ::testing::Values(NistCase{"Norris", 1, 1e-12L, 1e-13L},
                                           NistCase{"Pontius", 2, 1e-12L, 1e-13L},
                                           NistCase{"Longley", 0, 1e-13L, 1e-13L},
                                           NistCase{"Wampler3", 5, 1e-13L, 1e-13L},
                                           NistCase{"Wampler4", 5, 1e-13L, 1e-13L},
                                           NistCase{"Wampler5", 5, 1e-13L, 5e-12L}),
                         [](const auto& info) { return std::string(info.param.name); });

// Random rows of inputCount inputs with a linear output and noise.
class RandomStatistics : public ScratchFolderTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomStatistics, AgreeWithTheTextbookFormulas) {
  const int inputCount = GetParam();
  std::mt19937 random(7700 + inputCount);
  auto uniform = [&random](double low, double high) {
    return low + (high - low) * (static_cast<double>(random()) / 4294967296.0);
  };
  const int rows = 2 * inputCount + 5;
  std::vector<Column> inputs(inputCount);
  Column y;
  for (int i = 0; i < rows; ++i) {
    double yi = 10 + uniform(-1, 1);
    for (int k = 0; k < inputCount; ++k) {
      inputs[k].push_back(uniform(-5, 20));
      yi += (k + 1) * 0.5 * inputs[k].back();
    }
    y.push_back(yi);
  }
  MultiState state;
  Fit(state, inputs, y);
  const MultiFitStatistics stats = ComputeMultiStatistics(state);

  std::vector<std::vector<long double>> design;
  for (int i = 0; i < rows; ++i) {
    design.push_back({1});
    for (int k = 0; k < inputCount; ++k) design.back().push_back(inputs[k][i]);
  }
  std::vector<long double> b;
  for (int j = 1; j <= inputCount + 1; ++j) b.push_back(state.Coefficients[j]);
  const DirectStatistics want =
      DirectFitStatistics(design, std::vector<long double>(y.begin(), y.end()), b);

  ExpectSameAsDirect(stats, want);
}

INSTANTIATE_TEST_SUITE_P(Inputs, RandomStatistics, ::testing::Values(1, 3, 8, 20));

// The double normal equations of the report lose digits on the
// ill-conditioned sets, and the comparison with the exact solution says so,
// each printed coefficient judged against the larger of its own size and
// its standard error: Wampler5's coefficients of 1 have standard errors far
// above 1, against which the report's errors are small.
struct PrecisionCase {
  NistCase set;
  int trustedDigits;
};

class NistPrecision : public ScratchFolderTest,
                      public ::testing::WithParamInterface<PrecisionCase> {};

TEST_P(NistPrecision, WarnsWhereDigitsAreLost) {
  SKIP_WITHOUT_NIST_DATA();
  const PrecisionCase& c = GetParam();
  MultiState state;
  LoadNistSet(c.set, state);
  Fit(state);
  const MultiFitStatistics stats = ComputeMultiStatistics(state);
  EXPECT_EQ(stats.Precision.TrustedDigits(), c.trustedDigits);
  EXPECT_EQ(stats.Precision.DigitsLost(), c.trustedDigits < kCorrectDigitsWanted);
}

INSTANTIATE_TEST_SUITE_P(StRD, NistPrecision,
                         ::testing::Values(PrecisionCase{{"Norris", 1, 0, 0}, 12},
                                           PrecisionCase{{"Pontius", 2, 0, 0}, 11},
                                           PrecisionCase{{"Longley", 0, 0, 0}, 8},
                                           PrecisionCase{{"Wampler5", 5, 0, 0}, 14}),
                         [](const auto& info) { return std::string(info.param.set.name); });

// Longley's inputs are the classic example of collinearity; their variance
// inflation factors as the literature gives them (to the digits printed).
class Collinearity : public ScratchFolderTest {};

TEST_F(Collinearity, LongleyInputsAreNamed) {
  SKIP_WITHOUT_NIST_DATA();
  MultiState state;
  LoadNistSet({"Longley", 0, 0, 0}, state);
  Fit(state);
  const MultiFitStatistics stats = ComputeMultiStatistics(state);
  const double published[] = {135.532, 1788.513, 33.619, 3.589, 399.151, 758.981};
  ASSERT_EQ(stats.VarianceInflation.size(), 6u);
  for (int j = 0; j < 6; ++j) {
    ASSERT_TRUE(stats.VarianceInflation[j]);
    EXPECT_NEAR(static_cast<double>(*stats.VarianceInflation[j]), published[j], 1e-3) << j;
  }
  for (int j = 1; j <= 6; ++j) state.InputIndex[j] = j + 1;
  EXPECT_EQ(CollinearityText(stats.VarianceInflation, InputNames(InputParameters(state))),
            "Intrari aproape colineare (VIF > 10): x1 (parametrul 2), x2 (parametrul 3), "
            "x3 (parametrul 4), x5 (parametrul 6), x6 (parametrul 7).");
}

}  // namespace
