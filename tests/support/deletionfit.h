// SPDX-License-Identifier: GPL-3.0-or-later
// Regression diagnostics from their definitions, in exact rationals: the
// fit solved by Gauss-Jordan elimination of the normal equations, and each
// observation's influence by fitting again without it. A reference that
// shares no step with the programs' shortcut formulas.
#pragma once

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/diagnose/regressiondiagnostics.h"
#include "shared/numbers/exactreal.h"

using ExactRows = std::vector<std::vector<mpq_class>>;

// The least-squares coefficients of y on the rows of x (full rank).
inline std::vector<mpq_class> ExactFit(const ExactRows& x, const std::vector<mpq_class>& y) {
  const size_t p = x.front().size();
  ExactRows a(p, std::vector<mpq_class>(p + 1, 0));
  for (size_t i = 0; i < x.size(); ++i) {
    for (size_t j = 0; j < p; ++j) {
      for (size_t k = 0; k < p; ++k) a[j][k] += x[i][j] * x[i][k];
      a[j][p] += x[i][j] * y[i];
    }
  }
  for (size_t k = 0; k < p; ++k) {
    size_t pivot = k;
    while (a[pivot][k] == 0) ++pivot;
    std::swap(a[k], a[pivot]);
    for (size_t i = 0; i < p; ++i) {
      if (i == k || a[i][k] == 0) continue;
      const mpq_class factor = a[i][k] / a[k][k];
      for (size_t j = k; j <= p; ++j) a[i][j] -= factor * a[k][j];
    }
  }
  std::vector<mpq_class> b(p);
  for (size_t j = 0; j < p; ++j) b[j] = a[j][p] / a[j][j];
  return b;
}

inline mpq_class ExactValueAt(const std::vector<mpq_class>& row, const std::vector<mpq_class>& b) {
  mpq_class v = 0;
  for (size_t j = 0; j < b.size(); ++j) v += row[j] * b[j];
  return v;
}

inline mpq_class ExactResidualSquares(const ExactRows& x, const std::vector<mpq_class>& y,
                                      const std::vector<mpq_class>& b) {
  mpq_class sum = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const mpq_class e = y[i] - ExactValueAt(x[i], b);
    sum += e * e;
  }
  return sum;
}

// The squares (signs kept apart) of one observation's diagnostics.
struct DefinedDiagnostics {
  mpq_class leverage;
  mpq_class residual;
  mpq_class standardizedSquare;  // e² / (s² (1 - h))
  mpq_class studentizedSquare;   // e² / (s_(i)² (1 - h))
  mpq_class cooks;               // Σ_j (ŷ_j - ŷ_(i)j)² / (p s²)
  mpq_class dffitsSquare;        // (ŷ_i - ŷ_(i)i)² / (s_(i)² h)
};

// h_i is (ŷ_i's change per unit change of y_i): the fit again with y_i + 1.
inline std::vector<DefinedDiagnostics> DefinedDiagnosticsOf(const ExactRows& x,
                                                            const std::vector<mpq_class>& y) {
  const size_t n = x.size();
  const size_t p = x.front().size();
  const std::vector<mpq_class> b = ExactFit(x, y);
  const mpq_class s2 = ExactResidualSquares(x, y, b) / static_cast<long>(n - p);
  std::vector<DefinedDiagnostics> rows;
  for (size_t i = 0; i < n; ++i) {
    DefinedDiagnostics d;
    std::vector<mpq_class> moved = y;
    moved[i] += 1;
    d.leverage = ExactValueAt(x[i], ExactFit(x, moved)) - ExactValueAt(x[i], b);
    d.residual = y[i] - ExactValueAt(x[i], b);
    ExactRows xi;
    std::vector<mpq_class> yi;
    for (size_t k = 0; k < n; ++k) {
      if (k != i) xi.push_back(x[k]), yi.push_back(y[k]);
    }
    const std::vector<mpq_class> bi = ExactFit(xi, yi);
    const mpq_class si2 = ExactResidualSquares(xi, yi, bi) / static_cast<long>(n - p - 1);
    d.standardizedSquare = d.residual * d.residual / (s2 * (1 - d.leverage));
    d.studentizedSquare = d.residual * d.residual / (si2 * (1 - d.leverage));
    d.cooks = 0;
    for (size_t k = 0; k < n; ++k) {
      const mpq_class change = ExactValueAt(x[k], b) - ExactValueAt(x[k], bi);
      d.cooks += change * change;
    }
    d.cooks /= s2 * static_cast<long>(p);
    const mpq_class change = ExactValueAt(x[i], b) - ExactValueAt(x[i], bi);
    d.dffitsSquare = change * change / (si2 * d.leverage);
    rows.push_back(d);
  }
  return rows;
}

// Koenker's statistic from its definition: n R² of e² on the same rows.
inline mpq_class DefinedBreuschPagan(const ExactRows& x, const std::vector<mpq_class>& y) {
  const std::vector<mpq_class> b = ExactFit(x, y);
  std::vector<mpq_class> u;
  mpq_class mean = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const mpq_class e = y[i] - ExactValueAt(x[i], b);
    u.push_back(e * e);
    mean += u.back();
  }
  mean /= static_cast<long>(x.size());
  mpq_class total = 0;
  for (const mpq_class& v : u) total += (v - mean) * (v - mean);
  const mpq_class residual = ExactResidualSquares(x, u, ExactFit(x, u));
  return static_cast<long>(x.size()) * (total - residual) / total;
}

inline mpq_class DefinedDurbinWatson(const ExactRows& x, const std::vector<mpq_class>& y) {
  const std::vector<mpq_class> b = ExactFit(x, y);
  mpq_class differences = 0;
  mpq_class squares = 0;
  mpq_class previous;
  for (size_t i = 0; i < x.size(); ++i) {
    const mpq_class e = y[i] - ExactValueAt(x[i], b);
    squares += e * e;
    if (i > 0) differences += (e - previous) * (e - previous);
    previous = e;
  }
  return differences / squares;
}

// The rows that ComputeDiagnostics gave against the definitions: each value
// the rounding of the same rational (a root, the root of the rounded
// square), and the flags by exact comparison with 2p/n, 4/n and 1.
inline void ExpectDiagnosticsAsDefined(const std::vector<ObservationDiagnostics>& rows,
                                       const std::vector<DefinedDiagnostics>& defined, long p) {
  ASSERT_EQ(rows.size(), defined.size());
  const long n = static_cast<long>(defined.size());
  for (size_t i = 0; i < defined.size(); ++i) {
    const ObservationDiagnostics& got = rows[i];
    const DefinedDiagnostics& want = defined[i];
    const long double sign = want.residual < 0 ? -1 : 1;
    auto root = [&](const mpq_class& square) {
      return sign * std::sqrt(RoundToLongDouble(square));
    };
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(got.Row, static_cast<int32_t>(i + 1));
    EXPECT_EQ(got.Residual, RoundToLongDouble(want.residual));
    EXPECT_EQ(got.Leverage, RoundToLongDouble(want.leverage));
    EXPECT_EQ(got.StandardizedResidual, root(want.standardizedSquare));
    EXPECT_EQ(got.StudentizedResidual, root(want.studentizedSquare));
    EXPECT_EQ(got.CooksDistance, RoundToLongDouble(want.cooks));
    EXPECT_EQ(got.Dffits, root(want.dffitsSquare));
    EXPECT_EQ(got.HighLeverage, want.leverage > mpq_class(2 * p, n));
    EXPECT_EQ(got.Influential, want.cooks > mpq_class(4, n));
    EXPECT_EQ(got.StronglyInfluential, want.cooks > 1);
    EXPECT_TRUE(got.Undefined.empty()) << got.Undefined;
  }
}
