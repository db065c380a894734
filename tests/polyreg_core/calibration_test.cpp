// SPDX-License-Identifier: GPL-3.0-or-later
// Calibration curves read backwards, through the fit of the program: the
// published straight-line example with its inverse-prediction limits, x
// checked by substituting it back into the curve and the interval's ends
// into the prediction band, and the cases without an answer as one table.
#include "polyreg/core/calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/polyprediction.h"
#include "polyreg/core/readpoints.h"
#include "shared/numbers/exactreal.h"
#include "shared/predict/predictionmodel.h"
#include "tests/polyreg_core/fitfixture.h"

namespace {

// The shortest digits of the double nearest to v, as the test writes it.
std::string ShortestText(long double v) {
  for (int digits = 1;; ++digits) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(v));
    if (std::strtod(text, nullptr) == static_cast<double>(v)) return text;
  }
}

class CalibrationTest : public FitTest {
 protected:
  // The points written to a file and read from it, so that the exact
  // statistics see their decimals.
  FitGoodness FitDegree(const Points& points, int m) {
    std::string file;
    for (const auto& [x, y] : points) file += ShortestText(x) + " " + ShortestText(y) + "\n";
    WriteFile("points.txt", file);
    ReadPoints("points.txt", state.PointCount, state.XData, state.YData, state.XText, state.YText);
    FitPolynomial(state, m, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                  "reg2_dat.dat");
    return ComputePolyStatistics(state, m);
  }
  InverseReading Read(const FitGoodness& fit, long double y, int k = 1) {
    const InputRange range = PointRange(state);
    return ReadBackwards(fit, range.Low, range.High, y, k);
  }
};

long double FittedAt(const FitGoodness& fit, long double x) {
  return PredictAt(fit, ModelOf(fit), ExactPowers(ExactValue(x), fit.Parameters - 1)).Fitted;
}

// The band of the mean of k new readings at x reaches y there: one of its
// edges equals y.
void ExpectBandEdgeAt(const FitGoodness& fit, long double x, long double y, int k,
                      const std::string& what) {
  const Prediction p =
      PredictAt(fit, ModelOf(fit), ExactPowers(ExactValue(x), fit.Parameters - 1), k);
  ASSERT_TRUE(p.NewValue) << what;
  const long double edge = std::fabs(p.NewValue->Lower - y) < std::fabs(p.NewValue->Upper - y)
                               ? p.NewValue->Lower
                               : p.NewValue->Upper;
  EXPECT_LE(std::fabs(edge - y), 1e-12L * (1 + std::fabs(y))) << what << " at x = " << x;
}

// Miller and Miller, Statistics and Chemometrics for Analytical Chemistry:
// fluorescence of standards of 0 to 12 pg/ml. Their worked example reads
// three unknowns, 2.9, 13.5 and 23.0, as 0.72, 6.21 and 11.13 pg/ml with 95 %
// limits of ±0.68, ±0.62 and ±0.68 (one reading each, t = 2.57), and 13.5 as
// the mean of four readings with ±0.36, from the approximate formula
// s_x0 = (s/b)·√(1/k + 1/n + (y0 - ȳ)²/(b²·Sxx)). The exact ends, where the
// band crosses y0, solve (y0 - a - b·x)² = t²s²(1/k + 1/n + (x - x̄)²/Sxx).
TEST_F(CalibrationTest, PublishedStraightLineCalibration) {
  const FitGoodness fit =
      FitDegree({{0, 2.1}, {2, 5.0}, {4, 9.0}, {6, 12.6}, {8, 17.3}, {10, 21.0}, {12, 24.7}}, 1);
  struct Unknown {
    long double y;
    int k;
    long double x, halfWidth;
  };
  const long double t = 2.5705818356363146L;
  const long double a = fit.Coefficients[0].Estimate, b = fit.Coefficients[1].Estimate;
  const long double s = *fit.StandardError, n = 7, xMean = 6, sxx = 112;
  for (const Unknown& u : {Unknown{2.9L, 1, 0.72L, 0.68L}, Unknown{13.5L, 1, 6.21L, 0.62L},
                           Unknown{23.0L, 1, 11.13L, 0.68L}, Unknown{13.5L, 4, 6.21L, 0.36L}}) {
    const std::string what =
        "y0 = " + std::to_string(static_cast<double>(u.y)) + ", k = " + std::to_string(u.k);
    const InverseReading reading = Read(fit, u.y, u.k);
    ASSERT_EQ(reading.Outcome, InverseOutcome::Found) << what;
    ASSERT_EQ(reading.Solutions.size(), 1u) << what;
    const InverseSolution& x = reading.Solutions.front();
    EXPECT_NEAR(static_cast<double>(x.X), static_cast<double>(u.x), 0.005) << what;
    ASSERT_TRUE(x.Lower && x.Upper) << what;
    EXPECT_NEAR(static_cast<double>((*x.Upper - *x.Lower) / 2), static_cast<double>(u.halfWidth),
                0.01)
        << what;
    // (b² - T/Sxx)·v² - 2·Y·b·v + Y² - T(1/k + 1/n) = 0 with v = x - x̄.
    const long double T = t * t * s * s, Y = u.y - a - b * xMean;
    const long double qa = b * b - T / sxx, qb = -2 * Y * b, qc = Y * Y - T * (1.0L / u.k + 1 / n);
    const long double root = std::sqrt(qb * qb - 4 * qa * qc);
    EXPECT_NEAR(static_cast<double>(*x.Lower), static_cast<double>(xMean + (-qb - root) / (2 * qa)),
                1e-12)
        << what;
    EXPECT_NEAR(static_cast<double>(*x.Upper), static_cast<double>(xMean + (-qb + root) / (2 * qa)),
                1e-12)
        << what;
  }
}

// Curves of degree 2 and 3 with x as years and as small concentrations: every
// x found gives back y, and every end of its interval lies on the band.
TEST_F(CalibrationTest, SubstitutedBackEveryXGivesYAndEveryEndLiesOnTheBand) {
  struct Curve2 {
    const char* name;
    Points points;
    int degree;
    std::vector<long double> ys;
    size_t solutions;  // for each y
  };
  const std::vector<Curve2> curves = {
      {"absorbance, bending",
       {{0, 0.003}, {1, 0.112}, {2, 0.221}, {4, 0.424}, {6, 0.612}, {8, 0.779}},
       2,
       {0.05L, 0.3L, 0.7L},
       1},
      {"years, a hump",
       {{1990, 3.1},
        {1994, 7.9},
        {1998, 10.2},
        {2002, 11.1},
        {2006, 9.8},
        {2010, 7.2},
        {2014, 2.9}},
       2,
       {5.0L, 9.0L},
       2},
      {"cubic, three crossings",
       {{-3, -7.9}, {-2, 2.1}, {-1, 4.2}, {0, 0.1}, {1, -3.8}, {2, -2.2}, {3, 8.1}},
       3,
       {0.5L},
       3},
  };
  for (const Curve2& c : curves) {
    const FitGoodness fit = FitDegree(c.points, c.degree);
    for (long double y : c.ys) {
      const std::string what = std::string(c.name) + ", y = " + std::to_string((double)y);
      const InverseReading reading = Read(fit, y);
      ASSERT_EQ(reading.Solutions.size(), c.solutions) << what;
      for (const InverseSolution& s : reading.Solutions) {
        EXPECT_FALSE(s.Flat) << what;
        EXPECT_LE(std::fabs(FittedAt(fit, s.X) - y), 1e-15L * (1 + std::fabs(y))) << what;
        if (s.Lower) {
          ExpectBandEdgeAt(fit, *s.Lower, y, 1, what);
          EXPECT_LT(*s.Lower, s.X) << what;
        }
        if (s.Upper) {
          ExpectBandEdgeAt(fit, *s.Upper, y, 1, what);
          EXPECT_GT(*s.Upper, s.X) << what;
        }
      }
    }
  }
}

// The answers that are stated rather than computed.
TEST_F(CalibrationTest, CasesWithoutAnIntervalOrWithoutAnX) {
  struct Case {
    const char* name;
    Points points;
    int degree;
    long double y;
    InverseOutcome outcome;
    IntervalBasis basis;
    bool flat, lowerOpen, upperOpen, zeroWidth;
  };
  // Symmetric about x = 2, fitted by exactly 1 + (x - 2)²: y = 1 only
  // touches the curve there, and its interval is still defined.
  const Points symmetric = {{0, 5.05}, {1, 1.8}, {2, 1.3}, {3, 1.8}, {4, 5.05}};
  const std::vector<Case> cases = {
      {"n = p: no residual degrees of freedom",
       {{1, 2}, {3, 7}},
       1,
       4,
       InverseOutcome::Found,
       IntervalBasis::NoResidualFreedom,
       false,
       true,
       true,
       false},
      {"exact fit: zero width",
       {{1, 2}, {2, 4}, {3, 6}, {4, 8}},
       1,
       5,
       InverseOutcome::Found,
       IntervalBasis::ExactFit,
       false,
       false,
       false,
       true},
      {"flat at y: the vertex", symmetric, 2, 1, InverseOutcome::Found, IntervalBasis::Estimated,
       true, false, false, false},
      {"constant curve",
       {{1, 3}, {2, 3}, {3, 3}},
       1,
       3,
       InverseOutcome::ConstantCurve,
       IntervalBasis::ExactFit,
       false,
       false,
       false,
       false},
      {"y beyond the curve in the range",
       {{0, 1.1}, {1, 1.9}, {2, 3.2}, {3, 3.9}},
       1,
       9,
       InverseOutcome::NoneInRange,
       IntervalBasis::Estimated,
       false,
       false,
       false,
       false},
      {"weak slope: open on both sides",
       {{0, 1.0}, {1, 3.0}, {2, 0.5}, {3, 2.6}, {4, 1.9}},
       1,
       1.9,
       InverseOutcome::Found,
       IntervalBasis::Estimated,
       false,
       true,
       true,
       false},
      {"near the range end: open below",
       {{0, 0.1}, {1, 2.3}, {2, 3.7}, {3, 6.2}, {4, 7.9}},
       1,
       0.3,
       InverseOutcome::Found,
       IntervalBasis::Estimated,
       false,
       true,
       false,
       false},
  };
  for (const Case& c : cases) {
    const FitGoodness fit = FitDegree(c.points, c.degree);
    const InverseReading reading = Read(fit, c.y);
    EXPECT_EQ(reading.Outcome, c.outcome) << c.name;
    EXPECT_EQ(reading.Basis, c.basis) << c.name;
    if (c.outcome != InverseOutcome::Found) {
      EXPECT_TRUE(reading.Solutions.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(reading.Solutions.size(), 1u) << c.name;
    const InverseSolution& s = reading.Solutions.front();
    EXPECT_EQ(s.Flat, c.flat) << c.name;
    EXPECT_EQ(!s.Lower, c.lowerOpen) << c.name;
    EXPECT_EQ(!s.Upper, c.upperOpen) << c.name;
    if (c.zeroWidth) {
      ASSERT_TRUE(s.Lower && s.Upper) << c.name;
      EXPECT_EQ(*s.Lower, s.X) << c.name;
      EXPECT_EQ(*s.Upper, s.X) << c.name;
    }
    if (c.flat) {
      EXPECT_EQ(s.X, 2) << c.name;
      ASSERT_TRUE(s.Lower && s.Upper) << c.name;
      EXPECT_LT(*s.Lower, 2) << c.name;
      EXPECT_GT(*s.Upper, 2) << c.name;
      ExpectBandEdgeAt(fit, *s.Lower, c.y, 1, c.name);
      ExpectBandEdgeAt(fit, *s.Upper, c.y, 1, c.name);
    }
  }
}

}  // namespace
