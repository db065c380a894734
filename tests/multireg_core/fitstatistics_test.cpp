// Goodness of fit of the multiple regression: against NIST's certified
// values, against the textbook formulas on random data, and the statistics
// that small, flat or dependent data leave undefined.
#include "multireg/core/fitstatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "certified.h"
#include "directstats.h"
#include "fitdata.h"
#include "multireg/core/readtable.h"
#include "scratchfolder.h"

namespace {

struct NistCase {
  const char* name;
  // The polynomial sets become inputs x, x^2 .. x^degree; 0 for Longley,
  // whose file holds y and the six inputs.
  int degree;
  long double tolerance;  // relative, for every statistic
};

// Inputs and output of a set as the window's selection would give them.
void LoadNistSet(const NistCase& c, MultiState& state) {
  ReadTable(std::string(NIST_DIR) + "/" + c.name + ".txt", state.RowCount, state.ParamCount,
            state.DataTable);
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

  ExpectCertifiedStatistics(stats, c.name, state.RowCount, state.InputCount, c.tolerance);
}

// Worst relative error reached over R2, adjusted R2, residual and coefficient
// errors: Norris 1.2e-14, Pontius 1.7e-14 (the residuals of coefficients
// rounded to double), Longley 1.2e-15, Wampler3, 4 and 5 3.5e-15.
INSTANTIATE_TEST_SUITE_P(
    StRD, NistStatistics,
    ::testing::Values(NistCase{"Norris", 1, 1e-12L}, NistCase{"Pontius", 2, 1e-12L},
                      NistCase{"Longley", 0, 1e-13L}, NistCase{"Wampler3", 5, 1e-13L},
                      NistCase{"Wampler4", 5, 1e-13L}, NistCase{"Wampler5", 5, 1e-13L}),
    [](const auto& info) { return std::string(info.param.name); });

// Random rows of inputCount inputs with a linear output and noise.
class RandomStatistics : public ScratchFolderTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomStatistics, AgreeWithTheTextbookFormulas) {
  const int inputCount = GetParam();
  std::mt19937 random(7700 + inputCount);
  auto uniform = [&random](double low, double high) {
    return low + (high - low) * (random() / 4294967296.0);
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

class UndefinedStatistics : public ScratchFolderTest {};

TEST_F(UndefinedStatistics, NoDegreesOfFreedomLeaveOnlyRSquared) {
  MultiState state;
  Fit(state, {{1, 2, 4}, {3, 1, 2}}, {2, 5, 3});
  const MultiFitStatistics stats = ComputeMultiStatistics(state);
  ASSERT_TRUE(stats.RSquared);
  EXPECT_NEAR(static_cast<double>(*stats.RSquared), 1.0, 1e-14);
  EXPECT_FALSE(stats.AdjustedRSquared);
  EXPECT_FALSE(stats.StandardError);
  ASSERT_EQ(stats.CoefficientErrors.size(), 3u);
  for (const auto& e : stats.CoefficientErrors) EXPECT_FALSE(e);
}

TEST_F(UndefinedStatistics, EqualOutputsLeaveNoRSquared) {
  MultiState state;
  Fit(state, {{1, 2, 4, 7}}, {5, 5, 5, 5});
  const MultiFitStatistics stats = ComputeMultiStatistics(state);
  EXPECT_FALSE(stats.RSquared);
  EXPECT_FALSE(stats.AdjustedRSquared);
  ASSERT_TRUE(stats.StandardError);
  EXPECT_LT(*stats.StandardError, 1e-12L);
  for (const auto& e : stats.CoefficientErrors) {
    ASSERT_TRUE(e);
    EXPECT_LT(*e, 1e-12L);
  }
}

// The statistics take any state: an input that repeats another, or one that
// is all zero, has no coefficient error, and nothing is thrown.
TEST_F(UndefinedStatistics, DependentInputsHaveNoCoefficientErrors) {
  const std::vector<std::vector<Column>> designs = {
      {{1, 2, 4, 7, 8}, {2, 4, 8, 14, 16}},
      {{1, 2, 4, 7, 8}, {0, 0, 0, 0, 0}},
      {{3, 3, 3, 3, 3}},
  };
  for (const auto& inputs : designs) {
    MultiState state;
    LoadSelection(state, inputs, {1, 3, 2, 6, 5});
    state.Coefficients[1] = 0.5;
    state.Coefficients[2] = 0.7;
    MultiFitStatistics stats;
    ASSERT_NO_THROW(stats = ComputeMultiStatistics(state));
    EXPECT_TRUE(stats.RSquared && stats.AdjustedRSquared && stats.StandardError);
    ASSERT_EQ(stats.CoefficientErrors.size(), inputs.size() + 1);
    for (const auto& e : stats.CoefficientErrors) EXPECT_FALSE(e);
  }
}

}  // namespace
