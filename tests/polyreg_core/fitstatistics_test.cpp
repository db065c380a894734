// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the polynomial fits: against NIST's certified values,
// the precision warning where the normal equations lose digits, against the
// textbook formulas on random points, and of the reported degree.
#include "polyreg/core/fitstatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "polyreg/core/readpoints.h"
#include "shared/present/fitmessages.h"
#include "tests/polyreg_core/fitfixture.h"
#include "tests/support/certified.h"
#include "tests/support/directstats.h"
#include "tests/support/reprodata.h"

namespace {

struct NistCase {
  const char* name;
  int degree;
  long double tolerance;  // relative, for every statistic but the parameters
  long double parameterTolerance;
};

class NistStatistics : public FitTest, public ::testing::WithParamInterface<NistCase> {};

TEST_P(NistStatistics, MatchTheCertifiedValues) {
  SKIP_WITHOUT_NIST_DATA();
  const NistCase& c = GetParam();
  ReadPoints(std::string(NIST_DIR) + "/" + c.name + ".txt", state.PointCount, state.XData,
             state.YData, state.XText, state.YText);
  FitPolynomial(state, c.degree, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  const PolyFitStatistics stats = ComputePolyStatistics(state, c.degree);
  ASSERT_EQ(stats.Degree, c.degree);

  ExpectCertifiedStatistics(stats, c.name, state.PointCount, c.degree, c.tolerance,
                            c.parameterTolerance);
}

// Worst relative error reached over R2, adjusted R2, residual and coefficient
// errors: Norris and Pontius 2.1e-15, Wampler3, 4 and 5 3.5e-15, the last
// digit of the 15 that NIST prints.
INSTANTIATE_TEST_SUITE_P(StRD, NistStatistics,
                         ::testing::Values(NistCase{"Norris", 1, 1e-13L, 1e-13L},
                                           NistCase{"Pontius", 2, 1e-13L, 1e-13L},
                                           NistCase{"Wampler3", 5, 1e-13L, 1e-13L},
                                           NistCase{"Wampler4", 5, 1e-13L, 1e-13L},
                                           NistCase{"Wampler5", 5, 1e-13L, 5e-12L}),
                         [](const auto& info) { return std::string(info.param.name); });

// The exactly fitting sets: certified R2 1, residual and coefficient errors
// 0. The stable solution leaves residues far below the rounding of the data,
// so the fit counts as exact and the errors are exactly 0.
class ExactNistStatistics : public FitTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExactNistStatistics, ShowAPerfectFit) {
  SKIP_WITHOUT_NIST_DATA();
  ReadPoints(std::string(NIST_DIR) + "/" + GetParam() + ".txt", state.PointCount, state.XData,
             state.YData, state.XText, state.YText);
  FitPolynomial(state, 5, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  const PolyFitStatistics stats = ComputePolyStatistics(state, 5);
  EXPECT_TRUE(stats.ExactFit);
  EXPECT_EQ(stats.RSquared, 1.0L);
  EXPECT_EQ(stats.StandardError, 0.0L);
  const std::vector<long double> b = CertifiedValues(GetParam(), "parameters");
  for (int j = 0; j <= 5; ++j) {
    EXPECT_EQ(stats.Coefficients[j].StandardError, 0.0L) << "se_a" << j;
    EXPECT_NEAR(static_cast<double>(stats.Coefficients[j].Estimate), static_cast<double>(b[j]),
                1e-13 * static_cast<double>(b[j]))
        << "a" << j;
  }
}

INSTANTIATE_TEST_SUITE_P(StRD, ExactNistStatistics, ::testing::Values("Wampler1", "Wampler2"));

// The digits are counted on the printed coefficients, each judged against
// the larger of its own size and its standard error: every one of the 8
// that the report prints
// is right on these sets, Wampler1's a1 printed as exactly 1.0000000E+0000
// included (the extended power sums of Wampler 1 and 5 lose digits that
// the printing rounds away).
struct PrecisionCase {
  const char* name;
  int degree;
  int trustedDigits;
};

class NistPrecision : public FitTest, public ::testing::WithParamInterface<PrecisionCase> {};

TEST_P(NistPrecision, WarnsWhereDigitsAreLost) {
  SKIP_WITHOUT_NIST_DATA();
  const PrecisionCase& c = GetParam();
  ReadPoints(std::string(NIST_DIR) + "/" + c.name + ".txt", state.PointCount, state.XData,
             state.YData, state.XText, state.YText);
  FitPolynomial(state, c.degree, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  const PolyFitStatistics stats = ComputePolyStatistics(state, c.degree);
  EXPECT_EQ(stats.Precision.TrustedDigits(), c.trustedDigits);
  EXPECT_EQ(stats.Precision.DigitsLost(), c.trustedDigits < kCorrectDigitsWanted);
}

INSTANTIATE_TEST_SUITE_P(StRD, NistPrecision,
                         ::testing::Values(PrecisionCase{"Norris", 1, 8},
                                           PrecisionCase{"Pontius", 2, 8},
                                           PrecisionCase{"Wampler1", 5, 8},
                                           PrecisionCase{"Wampler2", 5, 8},
                                           PrecisionCase{"Wampler5", 5, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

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
  ASSERT_EQ(stats.Coefficients.size(), 2u);
  EXPECT_TRUE(stats.ExactFit);
  EXPECT_EQ(stats.RSquared, 1.0L);
  EXPECT_EQ(stats.StandardError, 0.0L);
}

}  // namespace

namespace {

// Warnings that are true: an exact 0 printed as 1e-20 is no loss, nor is a
// report sum of squares above the least by a part of the total too small
// to move R²; the timestamps' degree 2 keeps its warning.
struct WarningCase {
  const char* name;
  std::string points;  // a file of the repro folder (*.txt), or the points
  int degree;
  bool warning;
  int trustedDigits;
};

std::string ExactSquare() {
  std::string points;
  for (int x = -3; x <= 3; ++x) points += std::to_string(x) + " " + std::to_string(x * x) + "\n";
  return points;
}

// y = 1 + 2x + 3x² with disturbances of 1e-10 at x = 100 .. 114.5.
std::string NearExactFit() {
  std::string points;
  char line[64];
  for (int i = 0; i < 30; ++i) {
    const long double x = 100 + 0.5L * i;
    std::snprintf(line, sizeof line, "%.1Lf %.12Lf\n", x,
                  1 + 2 * x + 3 * x * x + ((i * 7919) % 23 - 11) * 1e-10L);
    points += line;
  }
  return points;
}

class TrueWarnings : public FitTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(TrueWarnings, WarnOnlyOfRealLosses) {
  const WarningCase& c = GetParam();
  std::string points = c.points;
  if (points.ends_with(".txt")) {
    const std::optional<std::string> repro = ReproFile(points);
    if (!repro) GTEST_SKIP() << "no " << points << " in " REPRO_DIR;
    points = *repro;
  }
  WriteFile("points.txt", points);
  ReadPoints("points.txt", state.PointCount, state.XData, state.YData, state.XText, state.YText);
  FitPolynomial(state, c.degree, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  const PolyFitStatistics stats = ComputeDegreeStatistics(state, c.degree);
  EXPECT_EQ(stats.Precision.DigitsLost(), c.warning) << PrecisionText(stats.Precision);
  EXPECT_EQ(stats.Precision.TrustedDigits(), c.trustedDigits);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrueWarnings,
                         ::testing::Values(WarningCase{"Symmetric", "symmetric.txt", 3, false, 8},
                                           WarningCase{"ExactSquare", ExactSquare(), 3, false, 8},
                                           WarningCase{"NearExactFit", NearExactFit(), 2, false, 7},
                                           WarningCase{"HourlyStamps", "stamps-hourly.txt", 2, true,
                                                       0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
