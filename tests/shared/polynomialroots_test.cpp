// SPDX-License-Identifier: GPL-3.0-or-later
// The real roots of small polynomials inside an interval: simple, touching,
// at the ends, clustered, and none; multiple roots between extended values
// found through gcd(c, c'), and signs decided exactly where the terms cancel.
#include "shared/fit/polynomialroots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shared/numbers/exactreal.h"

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

WholePolynomial Whole(const std::vector<long double>& c) {
  std::vector<mpq_class> exact;
  exact.reserve(c.size());
  for (long double v : c) exact.push_back(ExactValue(v));
  return WholeMultiple(exact);
}

// The polynomial lead·Π (x - r) with rational roots r, exactly.
WholePolynomial FromExactRoots(const std::vector<mpq_class>& roots, long lead = 1) {
  std::vector<mpq_class> c = {lead};
  for (const mpq_class& r : roots) {
    std::vector<mpq_class> next(c.size() + 1, 0);
    for (size_t j = 0; j < c.size(); ++j) {
      next[j + 1] += c[j];
      next[j] -= r * c[j];
    }
    c = next;
  }
  return WholeMultiple(c);
}

struct RootsCase {
  const char* name;
  WholePolynomial coefficients;
  long double low, high;
  std::vector<long double> roots;
  std::vector<bool> multiple;  // empty: all simple
};

TEST(PolynomialRoots, EveryRootInTheIntervalOnce) {
  const mpq_class third(1, 3);
  const std::vector<RootsCase> cases = {
      {"cubic, all inside", Whole(FromRoots({1, 2, 3})), 0, 4, {1, 2, 3}, {}},
      {"cubic, one outside", Whole(FromRoots({1, 2, 3})), 1.5L, 4, {2, 3}, {}},
      {"roots at both ends", Whole(FromRoots({-1, 5})), -1, 5, {-1, 5}, {}},
      {"double root touches 0 exactly", Whole(FromRoots({2, 2})), 0, 4, {2}, {true}},
      {"double root at 1/3, between extended values",
       FromExactRoots({third, third}, 9),
       0,
       1,
       {1.0L / 3},
       {true}},
      {"triple root at 1/3 and a simple one",
       FromExactRoots({third, third, third, 2}),
       0,
       4,
       {1.0L / 3, 2},
       {true, false}},
      {"two double roots",
       FromExactRoots({third, third, 2.5, 2.5}),
       -1,
       4,
       {1.0L / 3, 2.5L},
       {true, true}},
      {"no real root", Whole({1, 0, 1}), -10, 10, {}, {}},
      {"line", Whole({-3, 2}), 0, 10, {1.5L}, {}},
      {"line, root outside", Whole({-3, 2}), 2, 10, {}, {}},
      {"constant", Whole({4}), 0, 1, {}, {}},
      {"zero polynomial", Whole({0, 0, 0}), 0, 1, {}, {}},
      {"quintic with negative lead",
       Whole(FromRoots({-2, -1, 0.5L, 3, 7}, -0.25L)),
       -5,
       10,
       {-2, -1, 0.5L, 3, 7},
       {}},
      // 2^-20 apart, so that the coefficients hold the pair exactly.
      {"close pair", Whole(FromRoots({1, 1 + 0x1p-20L})), 0, 2, {1, 1 + 0x1p-20L}, {}},
      {"close pair of rationals, 1e-15 apart",
       FromExactRoots({third, third + mpq_class(1, 1000000000000000)}),
       0,
       1,
       {1.0L / 3, 1.0L / 3 + 1e-15L},
       {}},
      {"timestamps",
       Whole(FromRoots({1700000000, 1700000600})),
       1699999000,
       1700001000,
       {1700000000, 1700000600},
       {}},
      {"timestamps, roots a tenth of a second from whole seconds",
       FromExactRoots({mpq_class(17000000001, 10), mpq_class(17000006009, 10)}),
       1699999000,
       1700001000,
       {1700000000.1L, 1700000600.9L},
       {}},
  };
  for (const RootsCase& c : cases) {
    const std::vector<PolynomialRoot> got = RootsInRange(c.coefficients, c.low, c.high);
    ASSERT_EQ(got.size(), c.roots.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      // Within one unit in the last place of the root.
      const long double unit =
          std::nextafter(std::fabs(c.roots[i]), INFINITY) - std::fabs(c.roots[i]);
      EXPECT_LE(std::fabs(got[i].X - c.roots[i]), 2 * unit) << c.name << ", root " << i;
      EXPECT_EQ(got[i].Multiple, !c.multiple.empty() && c.multiple[i]) << c.name << ", root " << i;
    }
  }
}

TEST(PolynomialRoots, SignsAreExactWhereTheTermsCancel) {
  // (x - a)² - 1 near a timestamp a: its terms are 10^18 times its value.
  const long double a = 1700000000;
  const WholePolynomial c = Whole({a * a - 1, -2 * a, 1});
  EXPECT_EQ(SignAt(c, a), -1);
  EXPECT_EQ(SignAt(c, a + 1), 0);
  EXPECT_EQ(SignAt(c, a + 1 + 0x1p-32L), 1);
  EXPECT_EQ(SignAt(c, a - 1 + 0x1p-32L), -1);
  // Sign changes only: a touching root is not one, unless it falls on an
  // extended value.
  EXPECT_TRUE(SignChangesInRange(FromExactRoots({mpq_class(1, 3), mpq_class(1, 3)}), 0, 1).empty());
  EXPECT_EQ(SignChangesInRange(Whole(FromRoots({0.5L, 0.5L})), 0, 1),
            (std::vector<long double>{0.5L}));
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
