// SPDX-License-Identifier: GPL-3.0-or-later
// Shown values formed from irrational quantities are the extended numbers
// nearest to the true ones: the interval bounds estimate -/+ t·SE, where an
// estimate near t·SE cancels nearly all digits, the standard errors, the t
// values, the t quantile and the information criteria (AICc too). The reference is
// worked out here at 100 digits from the exact rationals.
#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/gmp.hpp>
#include <cmath>
#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "shared/fit/precisevalue.h"
#include "shared/numbers/exactreal.h"

namespace {

using Reference = boost::multiprecision::cpp_bin_float_100;

Reference Of(const mpq_class& q) {
  return Reference(boost::multiprecision::mpq_rational(q.get_mpq_t()));
}

// Within half a unit in the last place of got.
::testing::AssertionResult Nearest(const Statistic& got, const Reference& want) {
  if (!got) return ::testing::AssertionFailure() << "absent";
  const long double ulp = std::nextafter(std::fabs(*got), HUGE_VALL) - std::fabs(*got);
  if (2 * abs(Reference(*got) - want) <= Reference(ulp)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << static_cast<double>(*got) << " against " << want.str(25, std::ios::scientific);
}

// 30 points on y = slope·x with a fixed disturbance.
LeastSquaresDesign Line(long double slope) {
  LeastSquaresDesign d;
  d.rows = 30;
  d.cols = 2;
  for (int i = 1; i <= d.rows; ++i) {
    d.x.insert(d.x.end(), {1, static_cast<long double>(i)});
    d.y.push_back(slope * i + ((i * 7919) % 23 - 11) / 7.0L);
  }
  d.b = {0, slope};
  d.printedDigits = 18;
  return d;
}

// The 50-digit quantile over odd and even degrees of freedom, whose series
// differ, against the distribution worked out at 100 digits.
TEST(RoundedValues, TheTQuantileHasFiftyDigits) {
  for (const int df : {1, 2, 3, 4, 5, 27, 28, 98, 99}) {
    for (const mpq_class& p : {mpq_class(39, 40), mpq_class(1, 2), mpq_class(999, 1000)}) {
      const Reference want =
          boost::math::quantile(boost::math::students_t_distribution<Reference>(df), Of(p));
      const std::optional<PreciseReal> got = PreciseTQuantile(p, df);
      ASSERT_TRUE(got) << df;
      const Reference error = abs(Reference(got->str(60)) - want);
      EXPECT_LT(error, Reference("1e-45") * (1 + abs(want))) << "df " << df << ", p " << p.get_d();
    }
  }
}

TEST(RoundedValues, BoundsThatCancelAreTheNearestToTheTrueOnes) {
  const int df = 28;
  const Reference t = boost::math::quantile(boost::math::students_t_distribution<Reference>(df),
                                            Reference(39) / 40);
  // The slope's estimate at slope 0 and its standard error, which the slope
  // does not change: a slope of t·SE - estimate puts its lower bound near 0.
  const FitGoodness flat = EvaluateFit(Line(0));
  const long double start = flat.Coefficients[1].Estimate;
  const long double error = *flat.Coefficients[1].StandardError;
  for (const long double nudge : {1e-6L, 1e-9L, -1e-12L, 3e-14L}) {
    const long double slope = static_cast<long double>(t) * error * (1 + nudge) - start;
    SCOPED_TRACE(static_cast<double>(nudge));
    const FitGoodness fit = EvaluateFit(Line(slope));
    ASSERT_TRUE(fit.Exact);
    EXPECT_TRUE(Nearest(fit.TQuantile, t));
    const mpq_class variance = fit.Exact->ResidualSquares() / df;
    for (int j = 0; j < 2; ++j) {
      const Reference b = Of(fit.Exact->Coefficients()[j]);
      const Reference se = sqrt(Of(variance * fit.Exact->InverseNormal(j, j)));
      const CoefficientStatistics& c = fit.Coefficients[j];
      EXPECT_TRUE(Nearest(c.StandardError, se)) << "a" << j;
      EXPECT_TRUE(Nearest(c.TValue, b / se)) << "a" << j;
      EXPECT_TRUE(Nearest(c.LowerBound, b - t * se)) << "a" << j;
      EXPECT_TRUE(Nearest(c.UpperBound, b + t * se)) << "a" << j;
    }
    const Reference n = 30;
    const Reference logLikelihood = n * (log(2 * boost::math::constants::pi<Reference>()) +
                                         log(Of(fit.Exact->ResidualSquares()) / n) + 1);
    EXPECT_TRUE(Nearest(fit.Aic, logLikelihood + 2 * 3));
    EXPECT_TRUE(Nearest(fit.Bic, logLikelihood + log(n) * 3));
    EXPECT_TRUE(Nearest(fit.CorrectedAic, logLikelihood + 2 * 3 + Reference(2 * 3 * 4) / 26));
  }
}

// The corrected AIC divides by n - p - 2: a line needs five points.
TEST(RoundedValues, TheCorrectedAicNeedsTwoPointsMoreThanCoefficients) {
  for (const int rows : {4, 5}) {
    LeastSquaresDesign d = Line(1);
    d.rows = rows;
    d.x.resize(2 * rows);
    d.y.resize(rows);
    const FitGoodness fit = EvaluateFit(d);
    EXPECT_TRUE(fit.Aic) << rows;
    EXPECT_EQ(fit.CorrectedAic.has_value(), rows == 5) << rows;
  }
}

}  // namespace
