// SPDX-License-Identifier: GPL-3.0-or-later
// The degree comparison: every degree's statistics side by side, the
// reported degree marked, and the hint when a lower degree fits nearly as
// well.
#include "polyreg/core/degreecomparison.h"

#include <cmath>
#include <string>

#include "tests/polyreg_core/fitfixture.h"

namespace {

class DegreeComparisonTest : public FitTest {};

// y = 1 + 0.5 x - 0.2 x² with a fixed ±0.3 disturbance: the sums of squares
// keep falling up to degree 5, which the report names, but the adjusted R²
// and the BIC prefer the quadratic.
TEST_F(DegreeComparisonTest, HintsAtTheLowerDegreeTheNoiseHides) {
  const double noise[] = {0.3, -0.2, 0.1, -0.3, 0.25, 0.05, -0.15, 0.3, -0.25, 0.1, -0.05, 0.2};
  Points points;
  for (int i = 0; i < 12; ++i) {
    const long double x = i - 4;
    points.emplace_back(x, 1 + 0.5L * x - 0.2L * x * x + noise[i]);
  }
  Fit(points, 5);
  const DegreeComparison c = CompareDegrees(state, 5);
  ASSERT_EQ(c.Fits.size(), 5u);
  EXPECT_EQ(c.ReportedDegree, 5);
  EXPECT_EQ(c.SimplerDegree, 2);
  EXPECT_EQ(
      SimplerDegreeHint(c.SimplerDegree),
      "Gradul 2 explica datele aproape la fel de bine; gradele mai mari pot urmari zgomotul.");
  for (int k = 1; k <= 5; ++k) {
    const PolyFitStatistics& fit = c.Fits[k - 1];
    EXPECT_EQ(fit.Degree, k);
    // The stable sums of squares are the report's, to the rounding of the
    // normal equations.
    ASSERT_TRUE(fit.Residual.SumOfSquares);
    EXPECT_NEAR(static_cast<double>(*fit.Residual.SumOfSquares),
                static_cast<double>(state.ResidualSum[k]), 1e-12 * state.ResidualSum[k]);
    // BIC - AIC = (ln n - 2) (k + 2): both count the k + 1 coefficients and
    // the variance.
    ASSERT_TRUE(fit.Aic && fit.Bic);
    EXPECT_NEAR(static_cast<double>(*fit.Bic - *fit.Aic), (std::log(12.0) - 2) * (k + 2), 1e-12);
  }
  EXPECT_EQ(&c.Reported(), &c.Fits[4]);
}

TEST_F(DegreeComparisonTest, NoHintWhenTheReportedDegreeIsNeeded) {
  Points points;
  for (int i = 0; i < 10; ++i) {
    const long double x = 0.5L * i;
    points.emplace_back(x, 2 - x + 0.8L * x * x * x + (i % 2 ? 0.01L : -0.01L));
  }
  Fit(points, 3);
  const DegreeComparison c = CompareDegrees(state, 3);
  EXPECT_EQ(c.ReportedDegree, 3);
  EXPECT_EQ(c.SimplerDegree, 0);
}

// Exact points on a quadratic fitted up to degree 4: the rounding residues of
// the higher degrees decide the report, but an exact fit is preferred to
// any other, and the lowest exact degree is named.
TEST_F(DegreeComparisonTest, TheLowestExactDegreeIsPreferred) {
  Points points;
  for (int i = 0; i < 8; ++i) points.emplace_back(i, 3 + 2 * i * i);
  Fit(points, 4);
  const DegreeComparison c = CompareDegrees(state, 4);
  EXPECT_TRUE(c.Fits[1].ExactFit);
  EXPECT_FALSE(c.Fits[1].Bic);
  if (c.ReportedDegree > 2) {
    EXPECT_EQ(c.SimplerDegree, 2);
  } else {
    EXPECT_EQ(c.SimplerDegree, 0);
  }
}

}  // namespace
