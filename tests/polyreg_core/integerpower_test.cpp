// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/integerpower.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// x = 1.1 is inexact, so every order of multiplication rounds differently:
// the power must be built from the bits of p, lowest first.
TEST(IntegerPowerTest, MultipliesByTheBitsOfTheExponentFromTheLowest) {
  volatile long double x = 1.1L;
  const long double x2 = x * x;
  const long double x4 = x2 * x2;
  const long double x8 = x4 * x4;
  struct Case {
    int p;
    long double expected;
  };
  const Case cases[] = {
      {0, 1},  {1, x},      {2, x2},       {3, x * x2},
      {4, x4}, {5, x * x4}, {6, x2 * x4},  {7, (x * x2) * x4},
      {8, x8}, {9, x * x8}, {10, x2 * x8},
  };
  for (const Case& c : cases) EXPECT_EQ(IntegerPower(x, c.p), c.expected) << "p = " << c.p;
}

TEST(IntegerPowerTest, NegativeAndZeroBases) {
  EXPECT_EQ(IntegerPower(-2, 3), -8);
  EXPECT_EQ(IntegerPower(-2, 10), 1024);
  EXPECT_EQ(IntegerPower(0, 1), 0);
  EXPECT_EQ(IntegerPower(0, 7), 0);
  EXPECT_EQ(IntegerPower(3, 10), 59049);
}

TEST(IntegerPowerTest, OverflowIsTheArithmeticError) {
  EXPECT_THROW(IntegerPower(1e3000L, 2), OverflowError);
}

// The running value is a double after every addition: two additions of 0.3
// of a double's unit in the last place are each lost, though their extended
// sum, 0.6 of a unit, would round up.
TEST(PolynomialAtTest, RoundsTheRunningSumToDoubleAfterEachAddition) {
  CoefVector coef;
  coef[1] = 1;
  coef[2] = std::ldexp(0.3L, -52);
  coef[3] = coef[2];
  EXPECT_EQ(PolynomialAt(coef, 2, 1), 1.0);
  coef[1] = 1.0L / 3;
  EXPECT_EQ(PolynomialAt(coef, 0, 5), static_cast<double>(1.0L / 3));
}

}  // namespace
