// SPDX-License-Identifier: GPL-3.0-or-later
// The t and F distributions against closed forms (small degrees of freedom)
// and against the 5 % points of the published tables.
#include "shared/fit/distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Two-sided P(|T| >= t) in closed form for 1, 2 and 3 degrees of freedom.
long double ClosedFormTwoSided(long double t, int df) {
  t = std::fabs(t);
  switch (df) {
    case 1:
      return 1 - 2 / kPi * std::atan(t);
    case 2:
      return 1 - t / std::sqrt(2 + t * t);
    default: {
      const long double u = t / std::sqrt(3.0L);
      return 1 - 2 / kPi * (u / (1 + u * u) + std::atan(u));
    }
  }
}

TEST(StudentT, TwoSidedProbabilityMatchesTheClosedForms) {
  for (int df : {1, 2, 3}) {
    for (long double t : {0.0L, 0.3L, -1.0L, 2.5L, -12.7L, 40.0L, 1e4L}) {
      SCOPED_TRACE(testing::Message() << "df " << df << " t " << static_cast<double>(t));
      const auto p = TwoSidedTProbability(t, df);
      ASSERT_TRUE(p);
      const long double want = ClosedFormTwoSided(t, df);
      EXPECT_LE(std::fabs(*p - want), 1e-16L + 1e-14L * want);
    }
  }
}

// The 97.5 % points of Student's t as tables print them (3 decimals).
TEST(StudentT, QuantilesMatchThePublishedTable) {
  const struct {
    int df;
    double quantile;
  } table[] = {{1, 12.706}, {2, 4.303},  {3, 3.182},  {4, 2.776},  {5, 2.571},  {8, 2.306},
               {10, 2.228}, {15, 2.131}, {20, 2.086}, {30, 2.042}, {60, 2.000}, {120, 1.980}};
  for (const auto& row : table) {
    const auto q = TQuantile(0.975L, row.df);
    ASSERT_TRUE(q) << row.df;
    EXPECT_NEAR(static_cast<double>(*q), row.quantile, 5e-4) << row.df;
  }
  // df = 1 is Cauchy: tan(0.475 pi).
  EXPECT_NEAR(static_cast<double>(*TQuantile(0.975L, 1)), std::tan(0.475 * std::numbers::pi),
              1e-12);
}

TEST(FisherF, UpperProbabilityMatchesTheClosedForms) {
  for (long double f : {0.0L, 0.5L, 3.0L, 18.5L, 250.0L}) {
    for (int d2 : {1, 2, 7, 30}) {
      SCOPED_TRACE(testing::Message() << "f " << static_cast<double>(f) << " d2 " << d2);
      // F(2, d2): (1 + 2f / d2)^(-d2 / 2).
      const auto two = UpperFProbability(f, 2, d2);
      ASSERT_TRUE(two);
      const long double want = std::pow(1 + 2 * f / d2, -d2 / 2.0L);
      EXPECT_LE(std::fabs(*two - want), 1e-16L + 1e-14L * want);
      // F(1, d2) is the square of t with d2 degrees of freedom.
      if (d2 <= 3) {
        const auto one = UpperFProbability(f, 1, d2);
        ASSERT_TRUE(one);
        const long double t = ClosedFormTwoSided(std::sqrt(f), d2);
        EXPECT_LE(std::fabs(*one - t), 1e-16L + 1e-14L * t);
      }
    }
  }
}

// The 5 % points of F(d1, d2) from the published table (3 decimals): the
// upper probability there is 0.05 to within the table's rounding.
TEST(FisherF, FivePercentPointsOfThePublishedTable) {
  const struct {
    int d1;
    int d2;
    double point;
  } table[] = {{1, 10, 4.965}, {2, 10, 4.103}, {3, 20, 3.098},  {6, 9, 3.374},
               {5, 30, 2.534}, {4, 12, 3.259}, {10, 40, 2.077}, {20, 50, 1.784}};
  for (const auto& row : table) {
    const auto p = UpperFProbability(row.point, row.d1, row.d2);
    ASSERT_TRUE(p) << row.d1 << "," << row.d2;
    EXPECT_NEAR(static_cast<double>(*p), 0.05, 2e-4) << row.d1 << "," << row.d2;
  }
}

TEST(Distributions, UndefinedArgumentsGiveNoValue) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_FALSE(TwoSidedTProbability(1, 0));
  EXPECT_FALSE(TwoSidedTProbability(nan, 5));
  EXPECT_EQ(TwoSidedTProbability(-inf, 5), 0.0L);
  EXPECT_FALSE(TQuantile(0.975L, 0));
  EXPECT_FALSE(TQuantile(1, 5));
  EXPECT_FALSE(TQuantile(0, 5));
  EXPECT_FALSE(UpperFProbability(1, 0, 5));
  EXPECT_FALSE(UpperFProbability(1, 3, 0));
  EXPECT_FALSE(UpperFProbability(-1, 3, 5));
  EXPECT_FALSE(UpperFProbability(nan, 3, 5));
  EXPECT_EQ(UpperFProbability(inf, 3, 5), 0.0L);
}

}  // namespace
