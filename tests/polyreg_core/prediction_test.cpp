// SPDX-License-Identifier: GPL-3.0-or-later
// Forward predictions of the program's fits against the textbook formulas,
// worked out here from the data (the straight line from x̄ and Sxx, the
// quadratic from (X'X)^-1 inverted by cofactors) with t quantiles from the
// published tables; then the fits that leave no intervals.
#include "shared/predict/prediction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/polyprediction.h"
#include "tests/polyreg_core/fitfixture.h"

namespace {

// t(0.975) for 5 and 3 degrees of freedom.
constexpr long double kT5 = 2.5705818356363146L;
constexpr long double kT3 = 3.1824463052837086L;

class ForwardPrediction : public FitTest {
 protected:
  FitGoodness FitOf(const std::vector<long double>& x, const std::vector<long double>& y,
                    int degree) {
    Points points;
    for (size_t i = 0; i < x.size(); ++i) points.push_back({x[i], y[i]});
    Fit(points, degree);
    return ComputeDegreeStatistics(state, degree);
  }
};

std::vector<long double> Powers(long double x, int degree) {
  std::vector<long double> row;
  long double power = 1;
  for (int j = 0; j <= degree; ++j, power *= x) row.push_back(power);
  return row;
}

void ExpectNear(long double got, long double want, long double relative, const std::string& what) {
  EXPECT_LE(std::fabs(got - want), relative * std::fabs(want))
      << what << ": " << got << " vs " << want;
}

// The fluorescence standards of Miller and Miller, Statistics and
// Chemometrics for Analytical Chemistry (pg/ml against intensity).
const std::vector<long double> kLineX = {0, 2, 4, 6, 8, 10, 12};
const std::vector<long double> kLineY = {2.1, 5.0, 9.0, 12.6, 17.3, 21.0, 24.7};

TEST_F(ForwardPrediction, StraightLineMatchesTheTextbookFormulas) {
  const long double n = 7;
  long double xMean = 0, yMean = 0;
  for (size_t i = 0; i < kLineX.size(); ++i) {
    xMean += kLineX[i] / n;
    yMean += kLineY[i] / n;
  }
  long double sxx = 0, sxy = 0;
  for (size_t i = 0; i < kLineX.size(); ++i) {
    sxx += (kLineX[i] - xMean) * (kLineX[i] - xMean);
    sxy += (kLineX[i] - xMean) * (kLineY[i] - yMean);
  }
  const long double b = sxy / sxx;
  const long double a = yMean - b * xMean;
  long double sse = 0;
  for (size_t i = 0; i < kLineX.size(); ++i) {
    const long double r = kLineY[i] - a - b * kLineX[i];
    sse += r * r;
  }
  const long double s = std::sqrt(sse / 5);
  const FitGoodness fit = FitOf(kLineX, kLineY, 1);
  // Inside the range, at its end, and beyond it.
  for (long double x0 : {3.0L, 12.0L, 15.5L, -4.0L}) {
    const Prediction p = PredictAt(fit, {1, x0});
    const long double fitted = a + b * x0;
    const long double lever = 1 / n + (x0 - xMean) * (x0 - xMean) / sxx;
    const std::string at = "x0 = " + std::to_string(static_cast<double>(x0));
    ExpectNear(p.Fitted, fitted, 1e-15L, at);
    ASSERT_TRUE(p.Mean && p.NewValue) << at;
    ExpectNear(p.Mean->Upper - p.Fitted, kT5 * s * std::sqrt(lever), 1e-14L, at);
    ExpectNear(p.Fitted - p.Mean->Lower, kT5 * s * std::sqrt(lever), 1e-14L, at);
    ExpectNear(p.NewValue->Upper - p.Fitted, kT5 * s * std::sqrt(1 + lever), 1e-14L, at);
    // The mean of 3 new readings.
    const Prediction three = PredictAt(fit, {1, x0}, 3);
    ExpectNear(three.NewValue->Upper - p.Fitted, kT5 * s * std::sqrt(1.0L / 3 + lever), 1e-14L, at);
  }
}

// (X'X)^-1 of a 3 x 3 normal matrix by cofactors.
std::vector<long double> InverseByCofactors(const std::vector<long double>& m) {
  auto at = [&](int r, int c) { return m[r * 3 + c]; };
  std::vector<long double> cof(9);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
      cof[c * 3 + r] = at(r1, c1) * at(r2, c2) - at(r1, c2) * at(r2, c1);
    }
  }
  const long double det = at(0, 0) * cof[0] + at(0, 1) * cof[3] + at(0, 2) * cof[6];
  for (long double& v : cof) v /= det;
  return cof;
}

TEST_F(ForwardPrediction, QuadraticMatchesTheQuadraticFormOfTheInverseNormalMatrix) {
  // Absorbance standards that bend off a line.
  const std::vector<long double> x = {0, 1, 2, 4, 6, 8};
  const std::vector<long double> y = {0.003, 0.112, 0.221, 0.424, 0.612, 0.779};
  std::vector<long double> normal(9, 0), right(3, 0);
  for (size_t i = 0; i < x.size(); ++i) {
    const std::vector<long double> row = Powers(x[i], 2);
    for (int r = 0; r < 3; ++r) {
      right[r] += row[r] * y[i];
      for (int c = 0; c < 3; ++c) normal[r * 3 + c] += row[r] * row[c];
    }
  }
  const std::vector<long double> inverse = InverseByCofactors(normal);
  std::vector<long double> coef(3, 0);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) coef[r] += inverse[r * 3 + c] * right[c];
  }
  long double sse = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const long double r = y[i] - (coef[0] + coef[1] * x[i] + coef[2] * x[i] * x[i]);
    sse += r * r;
  }
  const long double s = std::sqrt(sse / 3);
  const FitGoodness fit = FitOf(x, y, 2);
  for (long double x0 : {0.5L, 3.0L, 7.25L, 10.0L}) {
    const std::vector<long double> row = Powers(x0, 2);
    long double q = 0;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) q += row[r] * inverse[r * 3 + c] * row[c];
    }
    const Prediction p = PredictAt(fit, row);
    const std::string at = "x0 = " + std::to_string(static_cast<double>(x0));
    ExpectNear(p.Fitted, coef[0] + coef[1] * x0 + coef[2] * x0 * x0, 1e-13L, at);
    ASSERT_TRUE(p.Mean && p.NewValue) << at;
    ExpectNear(p.Mean->Upper - p.Fitted, kT3 * s * std::sqrt(q), 1e-12L, at);
    ExpectNear(p.NewValue->Upper - p.Fitted, kT3 * s * std::sqrt(1 + q), 1e-12L, at);
  }
}

TEST_F(ForwardPrediction, ExtrapolationIsMarkedOutsideEveryInputsSpan) {
  const FitGoodness fit = FitOf(kLineX, kLineY, 1);
  const InputRange range{0, 12};
  const ValueRows xs{{{0}, {12}, {12.001L}, {-0.5L}}, {1, 2, 3, 4}, {}, {}};
  const std::vector<ForwardRow> rows = PredictPolynomial(fit, range, xs);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_FALSE(rows[0].Extrapolation);
  EXPECT_FALSE(rows[1].Extrapolation);
  EXPECT_TRUE(rows[2].Extrapolation);
  EXPECT_TRUE(rows[3].Extrapolation);
}

// Fits whose intervals are not estimated: what is left of the prediction.
struct UndefinedCase {
  const char* name;
  std::vector<long double> x, y;
  int degree;
  IntervalBasis basis;
  bool intervals;  // present, with zero width
};

TEST_F(ForwardPrediction, IntervalsOnlyWhereTheFitDefinesThem) {
  const std::vector<UndefinedCase> cases = {
      {"two points, a line: n = p", {1, 2}, {3, 5}, 1, IntervalBasis::NoResidualFreedom, false},
      {"three points, a parabola: n = p",
       {0, 1, 3},
       {1, 0.5, 4},
       2,
       IntervalBasis::NoResidualFreedom,
       false},
      {"points on a line: exact fit", {1, 2, 3, 4}, {3, 5, 7, 9}, 1, IntervalBasis::ExactFit, true},
  };
  for (const UndefinedCase& c : cases) {
    const FitGoodness fit = FitOf(c.x, c.y, c.degree);
    EXPECT_EQ(BasisOf(fit), c.basis) << c.name;
    EXPECT_FALSE(IntervalBasisText(c.basis).empty()) << c.name;
    const Prediction p = PredictAt(fit, Powers(2.5L, c.degree));
    EXPECT_EQ(p.Mean.has_value(), c.intervals) << c.name;
    EXPECT_EQ(p.NewValue.has_value(), c.intervals) << c.name;
    if (c.intervals) {
      EXPECT_EQ(p.Mean->Lower, p.Fitted) << c.name;
      EXPECT_EQ(p.NewValue->Upper, p.Fitted) << c.name;
    }
  }
  EXPECT_TRUE(IntervalBasisText(IntervalBasis::Estimated).empty());
}

}  // namespace
