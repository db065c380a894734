// SPDX-License-Identifier: GPL-3.0-or-later
// The real roots of small polynomials inside an interval: simple, touching,
// at the ends, clustered, and none.
#include "polynomialroots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exactreal.h"

namespace {

// The polynomial with the given roots and leading coefficient.
std::vector<long double> FromRoots(const std::vector<long double>& roots, long double lead = 1) {
  std::vector<long double> c = {lead};
  for (long double r : roots) {
    std::vector<long double> next(c.size() + 1, 0);
    for (size_t j = 0; j < c.size(); ++j) {
      next[j + 1] += c[j];
      next[j] -= r * c[j];
    }
    c = next;
  }
  return c;
}

struct RootsCase {
  const char* name;
  std::vector<long double> coefficients;
  long double low, high;
  std::vector<long double> roots;
};

TEST(PolynomialRoots, EveryRootInTheIntervalOnce) {
  const std::vector<RootsCase> cases = {
      {"cubic, all inside", FromRoots({1, 2, 3}), 0, 4, {1, 2, 3}},
      {"cubic, one outside", FromRoots({1, 2, 3}), 1.5L, 4, {2, 3}},
      {"roots at both ends", FromRoots({-1, 5}), -1, 5, {-1, 5}},
      {"double root touches 0 exactly", FromRoots({2, 2}), 0, 4, {2}},
      {"no real root", {1, 0, 1}, -10, 10, {}},
      {"line", {-3, 2}, 0, 10, {1.5L}},
      {"line, root outside", {-3, 2}, 2, 10, {}},
      {"constant", {4}, 0, 1, {}},
      {"zero polynomial", {0, 0, 0}, 0, 1, {}},
      {"quintic with negative lead",
       FromRoots({-2, -1, 0.5L, 3, 7}, -0.25L),
       -5,
       10,
       {-2, -1, 0.5L, 3, 7}},
      // 2^-20 apart, so that the coefficients hold the pair exactly.
      {"close pair", FromRoots({1, 1 + 0x1p-20L}), 0, 2, {1, 1 + 0x1p-20L}},
      {"timestamps",
       FromRoots({1700000000, 1700000600}),
       1699999000,
       1700001000,
       {1700000000, 1700000600}},
  };
  for (const RootsCase& c : cases) {
    const std::vector<long double> got = RootsInRange(c.coefficients, c.low, c.high);
    ASSERT_EQ(got.size(), c.roots.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_LE(std::fabs(got[i] - c.roots[i]), 1e-15L * (1 + std::fabs(c.roots[i]))) << c.name;
    }
  }
}

TEST(PolynomialRoots, EvaluationAndDerivative) {
  const std::vector<long double> c = {1, -3, 0, 2};  // 1 - 3x + 2x³
  EXPECT_EQ(EvaluatePolynomial(c, 2), 11);
  EXPECT_EQ(Derivative(c), (std::vector<long double>{-3, 0, 6}));
  EXPECT_TRUE(Derivative(std::vector<long double>{5}).empty());
  // The terms cancel to far below their own rounding: x² - 2·x·a + a² at
  // x = a + 1 with a a timestamp.
  const long double a = 1700000000;
  EXPECT_EQ(EvaluatePolynomial({a * a, -2 * a, 1}, a + 1), 1);
}

TEST(ExactReal, ExtendedValuesRoundTripAndQuotientsRoundToNearest) {
  for (long double v : {0.0L, 1.0L, -2.5L, 0.1L, 1e-300L, -3e4000L, 1700000000.123L, 0x1p-16400L}) {
    EXPECT_EQ(RoundToLongDouble(ExactValue(v)), v) << static_cast<double>(v);
  }
  EXPECT_EQ(RoundToLongDouble(mpq_class(1, 3)), 1.0L / 3);
  EXPECT_EQ(RoundToLongDouble(mpq_class(-2, 3)), -2.0L / 3);
  // 2^64 - 1 needs 64 bits; 2^65 - 1 rounds up to 2^65.
  EXPECT_EQ(RoundToLongDouble(mpq_class(mpz_class("18446744073709551615"))), 0x1p64L - 1);
  EXPECT_EQ(RoundToLongDouble(mpq_class(mpz_class("36893488147419103231"))), 0x1p65L);
}

}  // namespace
