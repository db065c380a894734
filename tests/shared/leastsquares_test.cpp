// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of a fit against the textbook formulas, worked out in the
// test for small data sets, with the t quantiles of the published tables;
// then the values the data leave undefined, case by case.
#include "shared/fit/leastsquares.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "shared/numbers/exactnumber.h"

namespace {

// rows of (1, x1, .. xk), the observed values and the report's
// coefficients, the binary values taken as the exact ones.
LeastSquaresDesign Design(const std::vector<std::vector<long double>>& rows,
                          const std::vector<long double>& y, const std::vector<long double>& b) {
  LeastSquaresDesign d;
  d.rows = static_cast<int32_t>(rows.size());
  d.cols = static_cast<int32_t>(b.size());
  d.printedDigits = 18;
  for (const auto& row : rows) d.x.insert(d.x.end(), row.begin(), row.end());
  for (long double v : d.x) d.exactX.push_back(ExactValue(v));
  d.y = y;
  for (long double v : y) d.exactY.push_back(ExactValue(v));
  d.b = b;
  return d;
}

LeastSquaresDesign LineDesign(const std::vector<long double>& x, const std::vector<long double>& y,
                              long double b0, long double b1) {
  std::vector<std::vector<long double>> rows;
  rows.reserve(x.size());
  for (long double v : x) rows.push_back({1, v});
  return Design(rows, y, {b0, b1});
}

void ExpectClose(const Statistic& got, long double want, long double relative,
                 const std::string& what) {
  ASSERT_TRUE(got) << what;
  EXPECT_LE(std::fabs(*got - want), relative * std::fabs(want))
      << what << ": " << static_cast<double>(*got) << " against " << static_cast<double>(want);
}

// A straight line through 5 points, 3 residual degrees of freedom: every
// statistic from its textbook formula. For 3 degrees of freedom the t
// distribution has a closed form, and the table's 97.5 % point is 3.182.
TEST(LineStatistics, MatchTheTextbookFormulas) {
  const std::vector<long double> x = {1, 2, 3, 4, 5};
  const std::vector<long double> y = {2.1L, 3.9L, 6.2L, 7.8L, 10.1L};
  const long double n = 5;
  long double mx = 0, my = 0;
  for (int i = 0; i < 5; ++i) mx += x[i] / n, my += y[i] / n;
  long double sxx = 0, sxy = 0, syy = 0;
  for (int i = 0; i < 5; ++i) {
    sxx += (x[i] - mx) * (x[i] - mx);
    sxy += (x[i] - mx) * (y[i] - my);
    syy += (y[i] - my) * (y[i] - my);
  }
  const long double b1 = sxy / sxx;
  const long double b0 = my - b1 * mx;
  const long double sse = syy - b1 * sxy;
  const long double s = std::sqrt(sse / 3);
  const long double se0 = s * std::sqrt(1 / n + mx * mx / sxx);
  const long double se1 = s / std::sqrt(sxx);
  const long double t1 = b1 / se1;
  auto p3 = [](long double t) {  // two-sided, 3 degrees of freedom
    const long double u = std::fabs(t) / std::sqrt(3.0L);
    return 1 - 2 / std::numbers::pi_v<long double> * (u / (1 + u * u) + std::atan(u));
  };
  const long double aic = n * std::log(2 * std::numbers::pi_v<long double> * sse / n) + n + 2 * 3;

  const FitGoodness g = EvaluateFit(LineDesign(x, y, b0, b1));
  ASSERT_EQ(g.Coefficients.size(), 2u);
  EXPECT_EQ(g.ResidualDegreesOfFreedom(), 3);
  EXPECT_FALSE(g.ExactFit);
  const long double tol = 1e-14L;
  ExpectClose(g.RSquared, 1 - sse / syy, tol, "R2");
  ExpectClose(g.AdjustedRSquared, 1 - (sse / 3) / (syy / 4), tol, "adjusted R2");
  ExpectClose(g.StandardError, s, tol, "s");
  ExpectClose(g.Coefficients[0].Estimate, b0, tol, "b0");
  ExpectClose(g.Coefficients[1].Estimate, b1, tol, "b1");
  ExpectClose(g.Coefficients[0].StandardError, se0, tol, "se b0");
  ExpectClose(g.Coefficients[1].StandardError, se1, tol, "se b1");
  ExpectClose(g.Coefficients[0].TValue, b0 / se0, tol, "t b0");
  ExpectClose(g.Coefficients[1].TValue, t1, tol, "t b1");
  ExpectClose(g.Coefficients[0].PValue, p3(b0 / se0), 1e-12L, "p b0");
  ExpectClose(g.Coefficients[1].PValue, p3(t1), 1e-12L, "p b1");
  ASSERT_TRUE(g.TQuantile);
  EXPECT_NEAR(static_cast<double>(*g.TQuantile), 3.182, 5e-4);
  ExpectClose(g.Coefficients[1].LowerBound, b1 - *g.TQuantile * se1, tol, "lower b1");
  ExpectClose(g.Coefficients[1].UpperBound, b1 + *g.TQuantile * se1, tol, "upper b1");
  // One input: F is t squared and has the same p-value.
  ExpectClose(g.FStatistic, t1 * t1, 1e-13L, "F");
  ExpectClose(g.FPValue, p3(t1), 1e-10L, "p of F");
  ExpectClose(g.Regression.SumOfSquares, b1 * sxy, tol, "regression SS");
  ExpectClose(g.Residual.SumOfSquares, sse, 1e-13L, "residual SS");
  ExpectClose(g.Total.SumOfSquares, syy, tol, "total SS");
  EXPECT_EQ(g.Regression.DegreesOfFreedom, 1);
  EXPECT_EQ(g.Residual.DegreesOfFreedom, 3);
  EXPECT_EQ(g.Total.DegreesOfFreedom, 4);
  ExpectClose(g.Residual.MeanSquare, sse / 3, 1e-13L, "residual MS");
  ExpectClose(g.Aic, aic, tol, "AIC");
  ExpectClose(g.Bic, aic - 2 * 3 + std::log(n) * 3, tol, "BIC");
  ASSERT_EQ(g.VarianceInflation.size(), 1u);
  ExpectClose(g.VarianceInflation[0], 1, tol, "VIF of the only input");

  // The confidence band of the mean: t s √(1/n + (x0 - x̄)² / Sxx).
  for (long double x0 : {mx, 0.0L, 7.5L}) {
    ExpectClose(MeanConfidenceHalfWidth(g, {1, x0}),
                *g.TQuantile * s * std::sqrt(1 / n + (x0 - mx) * (x0 - mx) / sxx), tol, "band");
  }
}

// Two inputs: the variance inflation factor of each is 1 / (1 - r²), r the
// correlation of the two.
TEST(VarianceInflation, OfTwoInputsFollowsTheirCorrelation) {
  const std::vector<long double> x1 = {1, 2, 3, 4, 5, 6, 7};
  const std::vector<long double> x2 = {2.2L, 3.9L, 6.1L, 8.3L, 9.7L, 12.4L, 13.8L};
  const std::vector<long double> y = {3, 5, 4, 8, 9, 8, 12};
  std::vector<std::vector<long double>> rows;
  rows.reserve(x1.size());
  for (size_t i = 0; i < x1.size(); ++i) rows.push_back({1, x1[i], x2[i]});
  long double m1 = 0, m2 = 0;
  for (size_t i = 0; i < x1.size(); ++i) m1 += x1[i] / 7, m2 += x2[i] / 7;
  long double s11 = 0, s22 = 0, s12 = 0;
  for (size_t i = 0; i < x1.size(); ++i) {
    s11 += (x1[i] - m1) * (x1[i] - m1);
    s22 += (x2[i] - m2) * (x2[i] - m2);
    s12 += (x1[i] - m1) * (x2[i] - m2);
  }
  const long double vif = 1 / (1 - s12 * s12 / (s11 * s22));
  ASSERT_GT(vif, kVarianceInflationLimit);

  const FitGoodness g = EvaluateFit(Design(rows, y, {0, 0, 0}));
  ASSERT_EQ(g.VarianceInflation.size(), 2u);
  ExpectClose(g.VarianceInflation[0], vif, 1e-12L, "VIF x1");
  ExpectClose(g.VarianceInflation[1], vif, 1e-12L, "VIF x2");
  EXPECT_TRUE(IsCollinear(g.VarianceInflation[0]));
}

// The report's coefficients off by a known relative amount: the correct
// digits are the whole part of its negative logarithm, at most the digits
// the report prints, and below 7 of them the precision counts as lost.
TEST(Precision, CountsTheCorrectDigitsOfEachReportCoefficient) {
  const std::vector<long double> x = {1, 2, 3, 4, 5};
  const std::vector<long double> y = {2.1L, 3.9L, 6.2L, 7.8L, 10.1L};
  const FitGoodness exact = EvaluateFit(LineDesign(x, y, 0, 0));
  const long double b0 = exact.Coefficients[0].Estimate;
  const long double b1 = exact.Coefficients[1].Estimate;
  for (const auto& [offset, digits, lost] : {std::tuple{3e-12L, 11, false},
                                             {3e-8L, 7, false},
                                             {2e-7L, 7, false},
                                             {2e-6L, 6, true},
                                             {2e-5L, 5, true}}) {
    SCOPED_TRACE(static_cast<double>(offset));
    const FitGoodness g = EvaluateFit(LineDesign(x, y, b0, b1 * (1 + offset)));
    EXPECT_EQ(g.Precision.CorrectDigits, (std::vector<int32_t>{18, digits}));
    EXPECT_EQ(g.Precision.TrustedDigits(), digits);
    EXPECT_EQ(g.Precision.WorstCoefficient(), 1);
    EXPECT_EQ(g.Precision.DigitsLost(), lost);
  }
  // No more digits than the report prints.
  LeastSquaresDesign printed = LineDesign(x, y, b0, b1);
  printed.printedDigits = 8;
  EXPECT_EQ(EvaluateFit(printed).Precision.CorrectDigits, (std::vector<int32_t>{8, 8}));
}

// A report whose coefficients keep 7 digits but leave a sum of squares well
// above the least one still loses precision where it matters.
TEST(Precision, AReportSumOfSquaresAboveTheLeastOneWarns) {
  std::vector<std::vector<long double>> rows;
  std::vector<long double> y;
  for (int i = 0; i < 10; ++i) {
    const long double x = 1000000 + i * 0.001L;
    rows.push_back({1, x});
    y.push_back(3 + 2 * (x - 1000000) + (i % 2 ? 1e-9L : -1e-9L));
  }
  const FitGoodness exact = EvaluateFit(Design(rows, y, {0, 0}));
  const long double b0 = exact.Coefficients[0].Estimate;
  const long double b1 = exact.Coefficients[1].Estimate;
  const FitGoodness g = EvaluateFit(Design(rows, y, {b0 * (1 + 1e-8L), b1}));
  EXPECT_GE(g.Precision.TrustedDigits(), 7);
  EXPECT_TRUE(g.Precision.ResidualSquaresExceeded);
  EXPECT_TRUE(g.Precision.DigitsLost());
  ASSERT_TRUE(g.Precision.ReportResidualSquares && g.Residual.SumOfSquares);
  EXPECT_GT(*g.Precision.ReportResidualSquares, *g.Residual.SumOfSquares);
}

// An exact 0 reported as 1e-17 is judged against its scale, the spread of
// y (2.58) over the largest x² (9): 16 digits; reported as 1e-3, 2.
TEST(Precision, AZeroCoefficientIsJudgedAgainstItsScale) {
  std::vector<std::vector<long double>> rows;
  for (long double x : {0.0L, 1.0L, 2.0L, 3.0L}) rows.push_back({1, x, x * x});
  const FitGoodness g = EvaluateFit(Design(rows, {1, 3, 5, 7}, {1, 2, 1e-17L}));
  EXPECT_TRUE(g.ExactFit);
  EXPECT_EQ(g.Precision.CorrectDigits, (std::vector<int32_t>{18, 18, 16}));
  EXPECT_FALSE(g.Precision.DigitsLost());
  const FitGoodness far = EvaluateFit(Design(rows, {1, 3, 5, 7}, {1, 2, 1e-3L}));
  EXPECT_EQ(far.Precision.CorrectDigits, (std::vector<int32_t>{18, 18, 2}));
  EXPECT_TRUE(far.Precision.DigitsLost());
}

// Exact means exactly 0 residuals: points on a line are, a deviation of
// 1e-12 is not, and decimal data are taken at their decimal value, so that
// 0.1, 0.2, 0.3 lie exactly on a line although their binary values do not.
TEST(ExactFit, OnlyZeroResidualsMakeAnExactFit) {
  const std::vector<long double> x = {1, 2, 3, 4};
  const FitGoodness exact = EvaluateFit(LineDesign(x, {3, 5, 7, 9}, 1, 2));
  EXPECT_TRUE(exact.ExactFit);
  EXPECT_EQ(exact.StandardError, 0.0L);
  EXPECT_EQ(exact.RSquared, 1.0L);
  EXPECT_EQ(exact.Coefficients[1].StandardError, 0.0L);

  const FitGoodness close = EvaluateFit(LineDesign(x, {3, 5, 7, 9 + 1e-12L}, 1, 2));
  EXPECT_FALSE(close.ExactFit);
  ASSERT_TRUE(close.StandardError);
  EXPECT_GT(*close.StandardError, 0);

  LeastSquaresDesign decimal = LineDesign({1, 2, 3}, {0.1L, 0.2L, 0.3L}, 0, 0.1L);
  EXPECT_FALSE(EvaluateFit(decimal).ExactFit);
  decimal.exactY = {mpq_class(1, 10), mpq_class(2, 10), mpq_class(3, 10)};
  const FitGoodness g = EvaluateFit(decimal);
  EXPECT_TRUE(g.ExactFit);
  EXPECT_EQ(g.Residual.SumOfSquares, 0.0L);
  EXPECT_EQ(g.Coefficients[1].Estimate, 0.1L);
}

// What each kind of data leaves undefined. The columns: R2, adjusted R2,
// s, a1's SE, t, p and interval, F and its p, AIC and BIC, the agreeing
// digits, the VIF of x1.
struct UndefinedCase {
  const char* name;
  std::vector<std::vector<long double>> rows;
  std::vector<long double> y;
  std::vector<long double> b;
  bool r2, adjusted, s, se, t, interval, f, aic, digits, vif;
};

class UndefinedStatistics : public testing::TestWithParam<UndefinedCase> {};

TEST_P(UndefinedStatistics, AreAbsent) {
  const UndefinedCase& c = GetParam();
  const FitGoodness g = EvaluateFit(Design(c.rows, c.y, c.b));
  ASSERT_EQ(g.Coefficients.size(), c.b.size());
  const CoefficientStatistics& a1 = g.Coefficients[1];
  EXPECT_EQ(g.RSquared.has_value(), c.r2);
  EXPECT_EQ(g.AdjustedRSquared.has_value(), c.adjusted);
  EXPECT_EQ(g.StandardError.has_value(), c.s);
  EXPECT_EQ(a1.StandardError.has_value(), c.se);
  EXPECT_EQ(a1.TValue.has_value(), c.t);
  EXPECT_EQ(a1.PValue.has_value(), c.t);
  EXPECT_EQ(a1.LowerBound.has_value(), c.interval);
  EXPECT_EQ(a1.UpperBound.has_value(), c.interval);
  EXPECT_EQ(g.FStatistic.has_value(), c.f);
  EXPECT_EQ(g.FPValue.has_value(), c.f);
  EXPECT_EQ(g.Aic.has_value(), c.aic);
  EXPECT_EQ(g.Bic.has_value(), c.aic);
  EXPECT_EQ(g.Precision.TrustedDigits().has_value(), c.digits);
  EXPECT_EQ(g.VarianceInflation.at(0).has_value(), c.vif);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndefinedStatistics,
                         testing::Values(
                             // As many points as coefficients: no degree of freedom is left.
                             UndefinedCase{"NoDegreesOfFreedom",
                                           {{1, 1}, {1, 3}},
                                           {2, 5},
                                           {0.5L, 1.5L},
                                           true,
                                           false,
                                           false,
                                           false,
                                           false,
                                           false,
                                           false,
                                           false,
                                           true,
                                           true},
                             // All y equal: nothing to explain, the fit is exact.
                             UndefinedCase{"EqualObservations",
                                           {{1, 1}, {1, 2}, {1, 4}},
                                           {5, 5, 5},
                                           {5, 0},
                                           false,
                                           false,
                                           true,
                                           true,
                                           false,
                                           true,
                                           false,
                                           false,
                                           true,
                                           true},
                             // Exactly on a line: no residual, so no t, F or likelihood.
                             UndefinedCase{"ExactFit",
                                           {{1, 1}, {1, 2}, {1, 4}},
                                           {3, 5, 9},
                                           {1, 2},
                                           true,
                                           true,
                                           true,
                                           true,
                                           false,
                                           true,
                                           false,
                                           false,
                                           true,
                                           true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
