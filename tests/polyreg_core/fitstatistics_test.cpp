// Goodness of fit of the reported polynomial: against NIST's certified
// values, against the textbook formulas on random points, and the
// statistics that small or flat data leave undefined.
#include "polyreg/core/fitstatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "certified.h"
#include "directstats.h"
#include "fitfixture.h"
#include "polyreg/core/readpoints.h"

namespace {

struct NistCase {
  const char* name;
  int degree;
  long double tolerance;  // relative, for every statistic
};

class NistStatistics : public FitTest, public ::testing::WithParamInterface<NistCase> {};

TEST_P(NistStatistics, MatchTheCertifiedValues) {
  SKIP_WITHOUT_NIST_DATA();
  const NistCase& c = GetParam();
  ReadPoints(std::string(NIST_DIR) + "/" + c.name + ".txt", state.PointCount, state.XData,
             state.YData);
  FitPolynomial(state, c.degree, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  const PolyFitStatistics stats = ComputePolyStatistics(state, c.degree);
  ASSERT_EQ(stats.Degree, c.degree);

  ExpectCertifiedStatistics(stats, c.name, state.PointCount, c.degree, c.tolerance);
}

// Worst relative error reached over R2, adjusted R2, residual and coefficient
// errors: Norris and Pontius 2.1e-15, Wampler3, 4 and 5 3.5e-15, the last
// digit of the 15 that NIST prints.
INSTANTIATE_TEST_SUITE_P(StRD, NistStatistics,
                         ::testing::Values(NistCase{"Norris", 1, 1e-13L},
                                           NistCase{"Pontius", 2, 1e-13L},
                                           NistCase{"Wampler3", 5, 1e-13L},
                                           NistCase{"Wampler4", 5, 1e-13L},
                                           NistCase{"Wampler5", 5, 1e-13L}),
                         [](const auto& info) { return std::string(info.param.name); });

// The exactly fitting sets: certified R2 1, residual and coefficient errors 0.
// Relative digits of a zero mean nothing; the rounding residue left by the
// reported coefficients must stay far below the size of the data.
class ExactNistStatistics : public FitTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExactNistStatistics, ShowAPerfectFit) {
  SKIP_WITHOUT_NIST_DATA();
  ReadPoints(std::string(NIST_DIR) + "/" + GetParam() + ".txt", state.PointCount, state.XData,
             state.YData);
  FitPolynomial(state, 5, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  const PolyFitStatistics stats = ComputePolyStatistics(state, 5);
  ASSERT_TRUE(stats.RSquared && stats.StandardError);
  EXPECT_NEAR(static_cast<double>(*stats.RSquared), 1.0, 1e-15);
  const long double yLast = state.YData[state.PointCount];
  EXPECT_LT(*stats.StandardError, 1e-8L * yLast);
  for (int j = 0; j <= 5; ++j) {
    ASSERT_TRUE(stats.CoefficientErrors[j]);
    EXPECT_LT(*stats.CoefficientErrors[j], 1e-8L * state.CoefTable(5, j + 1)) << "se_a" << j;
  }
}

INSTANTIATE_TEST_SUITE_P(StRD, ExactNistStatistics, ::testing::Values("Wampler1", "Wampler2"));

// Random points about a cubic, fitted up to degree m.
class RandomStatistics : public FitTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomStatistics, AgreeWithTheTextbookFormulas) {
  const int m = GetParam();
  std::mt19937 random(20240 + m);
  auto uniform = [&random](long double low, long double high) {
    return low + (high - low) * (random() / 4294967296.0L);
  };
  Points points;
  for (int i = 0; i < 14; ++i) {
    const long double x = uniform(-2, 3);
    points.emplace_back(x, 4 + x - 0.5L * x * x + 0.1L * x * x * x + uniform(-0.4L, 0.4L));
  }
  Fit(points, m);
  const PolyFitStatistics stats = ComputePolyStatistics(state, m);

  const int g = stats.Degree;
  std::vector<std::vector<long double>> rows;
  std::vector<long double> y;
  for (const auto& [x, yi] : points) {
    rows.emplace_back();
    for (int j = 0; j <= g; ++j) rows.back().push_back(std::pow(x, j));
    y.push_back(yi);
  }
  std::vector<long double> b;
  for (int j = 1; j <= g + 1; ++j) b.push_back(state.CoefTable(g, j));
  const DirectStatistics want = DirectFitStatistics(rows, y, b);

  ExpectSameAsDirect(stats, want);
}

INSTANTIATE_TEST_SUITE_P(Degrees, RandomStatistics, ::testing::Values(1, 2, 3, 5));

// Exact points: degree 1 leaves no residual, so the report keeps it.
TEST_F(FitTest, StatisticsAreThoseOfTheReportedDegree) {
  Fit({{1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 11}, {6, 13}}, 4);
  ASSERT_NE(Report().find("Gradul polinomului de regresie = 1\r\n"), std::string::npos);
  const PolyFitStatistics stats = ComputePolyStatistics(state, 4);
  EXPECT_EQ(stats.Degree, 1);
  ASSERT_EQ(stats.CoefficientErrors.size(), 2u);
  ASSERT_TRUE(stats.RSquared && stats.StandardError);
  EXPECT_NEAR(static_cast<double>(*stats.RSquared), 1.0, 1e-15);
  EXPECT_LT(*stats.StandardError, 1e-12L);
}

TEST_F(FitTest, NoDegreesOfFreedomLeaveOnlyRSquared) {
  Fit({{1, 2}, {2, 5}, {4, 3}}, 2);
  const PolyFitStatistics stats = ComputePolyStatistics(state, 2);
  ASSERT_EQ(stats.Degree, 2);
  ASSERT_TRUE(stats.RSquared);
  EXPECT_NEAR(static_cast<double>(*stats.RSquared), 1.0, 1e-15);
  EXPECT_FALSE(stats.AdjustedRSquared);
  EXPECT_FALSE(stats.StandardError);
  ASSERT_EQ(stats.CoefficientErrors.size(), 3u);
  for (const auto& e : stats.CoefficientErrors) EXPECT_FALSE(e);
}

TEST_F(FitTest, EqualYLeaveNoRSquared) {
  Fit({{1, 5}, {2, 5}, {3, 5}, {5, 5}}, 1);
  const PolyFitStatistics stats = ComputePolyStatistics(state, 1);
  EXPECT_FALSE(stats.RSquared);
  EXPECT_FALSE(stats.AdjustedRSquared);
  // Only the rounding residue of the coefficients is left.
  ASSERT_TRUE(stats.StandardError);
  EXPECT_LT(*stats.StandardError, 1e-12L);
  for (const auto& e : stats.CoefficientErrors) {
    ASSERT_TRUE(e);
    EXPECT_LT(*e, 1e-12L);
  }
}

}  // namespace
