// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/fit/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shared/base/checked.h"
#include "shared/base/runerrors.h"

namespace {

using PolyMatrix = CheckedMatrix<long double, 6, 6>;
using PolyVector = CheckedVector<long double, 10>;
using MultiMatrix = CheckedMatrix<double, 50, 50>;
using MultiVector = CheckedVector<double, 100>;

template <class M, class V>
void Fill(M& a, V& b, const std::vector<std::vector<double>>& rows,
          const std::vector<double>& rhs) {
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) a(r + 1, c + 1) = rows[r][c];
    b[r + 1] = rhs[r];
  }
}

TEST(SolveSystem, ExchangesRowsOnEqualPivotsAndSolves) {
  PolyMatrix a;
  PolyVector b, x;
  Fill(a, b, {{1, 2}, {-1, 1}}, {3, 0});
  SolveSystem(a, b, 2, x);
  EXPECT_EQ(x[1], 1);
  EXPECT_EQ(x[2], 1);
  MultiMatrix da;
  MultiVector db, dx;
  Fill(da, db, {{1, 2}, {-1, 1}}, {3, 0});
  SolveSystem(da, db, 2, dx);
  EXPECT_EQ(dx[1], 1);
  EXPECT_EQ(dx[2], 1);
}

TEST(SolveSystem, OrderOneDividesOnce) {
  PolyMatrix a;
  PolyVector b, x;
  Fill(a, b, {{4}}, {3});
  SolveSystem(a, b, 1, x);
  EXPECT_EQ(x[1], 3.0L / 4);
}

TEST(SolveSystem, ADiagonalSystemIsSolvedEntryByEntry) {
  MultiMatrix a;
  MultiVector b, x;
  const int n = 21;
  for (int i = 1; i <= n; ++i) {
    a(i, i) = i + 0.5;
    b[i] = 3.0 * i;
  }
  SolveSystem(a, b, n, x);
  for (int i = 1; i <= n; ++i) EXPECT_EQ(x[i], (3.0 * i) / (i + 0.5)) << i;
}

TEST(SolveSystem, LeavesTheCallersDataAndTheEntriesAboveNAlone) {
  PolyMatrix a;
  PolyVector b, x;
  Fill(a, b, {{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}}, {5, -2, 9});
  a(4, 4) = 8;
  const PolyMatrix aBefore = a;
  const PolyVector bBefore = b;
  for (int i = 4; i <= 10; ++i) x[i] = 100 + i;
  SolveSystem(a, b, 3, x);
  EXPECT_EQ(a, aBefore);
  EXPECT_EQ(b, bBefore);
  for (int i = 4; i <= 10; ++i) EXPECT_EQ(x[i], 100 + i);
  EXPECT_NEAR(static_cast<double>(x[1]), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(x[2]), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(x[3]), 2, 1e-15);
}

// A zero column gives a zero pivot: 0 / 0 in the elimination, or, for the
// last column, a non-zero b[n] divided by zero in the back substitution.
TEST(SolveSystem, AZeroColumnIsAnArithmeticError) {
  for (int column = 1; column <= 3; ++column) {
    MultiMatrix a;
    MultiVector b, x;
    Fill(a, b, {{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}}, {5, -2, 9});
    for (int r = 1; r <= 3; ++r) a(r, column) = 0;
    x[1] = 7;
    if (column < 3) {
      EXPECT_THROW(SolveSystem(a, b, 3, x), InvalidOpError) << column;
    } else {
      EXPECT_THROW(SolveSystem(a, b, 3, x), ZeroDivideError) << column;
    }
    EXPECT_EQ(x[1], 7) << "no solution is delivered";
  }
}

TEST(SolveSystem, AZeroLastPivotDividesByZero) {
  PolyMatrix a;
  PolyVector b, x;
  Fill(a, b, {{1, 0}, {0, 0}}, {1, 2});
  EXPECT_THROW(SolveSystem(a, b, 2, x), ZeroDivideError);
  Fill(a, b, {{1, 0}, {0, 0}}, {1, 0});
  EXPECT_THROW(SolveSystem(a, b, 2, x), InvalidOpError);
}

// In the extended variant the values leaving row k pass a 64-bit double:
// 1 + 2^-60 arrives in row 2 as 1.
TEST(SolveSystem, ExtendedRowExchangeRoundsTheLeavingRowToDouble) {
  const long double fine = 1 + std::ldexp(1.0L, -60);
  PolyMatrix a;
  PolyVector b, x;
  a(1, 1) = 1;
  a(1, 2) = fine;
  a(2, 1) = -2;
  a(2, 2) = 1;
  b[1] = fine;
  b[2] = 0;
  SolveSystem(a, b, 2, x);
  // After the exchange: row 1 = [-2, 1 | 0], row 2 = [1, 1 | 1]; m = -0.5.
  const long double a22 = 1 - 1 * -0.5L;
  const long double x2 = 1 / a22;
  EXPECT_EQ(x[2], x2);
  EXPECT_EQ(x[1], (0 - static_cast<double>(1 * x2)) / -2.0L);
  EXPECT_NE(x[2], fine / (fine + 0.5L)) << "the exchange kept extended precision";
}

TEST(SolveSystem, MultiplierAndBackSubstitutionSumAreDoubles) {
  // m = 1/3 is taken as a double, so the eliminated entry is not exactly 0
  // but 1 - 3 * double(1/3) in extended precision.
  PolyMatrix a;
  PolyVector b, x;
  a(1, 1) = 3;
  a(1, 2) = 1;
  a(2, 1) = 1;
  a(2, 2) = 1;
  b[1] = 1;
  b[2] = 2;
  SolveSystem(a, b, 2, x);
  const double m = static_cast<double>(1.0L / 3);
  const long double a22 = 1 - 1 * static_cast<long double>(m);
  const long double b2 = 2 - 1 * static_cast<long double>(m);
  const long double x2 = b2 / a22;
  const double s = static_cast<double>(1 * x2);
  EXPECT_EQ(x[2], x2);
  EXPECT_EQ(x[1], (1 - static_cast<long double>(s)) / 3);
}

}  // namespace
