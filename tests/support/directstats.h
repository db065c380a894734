// SPDX-License-Identifier: GPL-3.0-or-later
// Goodness of fit by the textbook formulas, as a reference for small,
// well-conditioned data: sums of squares straight from their definitions and
// the normal matrix X'X inverted by Gauss-Jordan elimination.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "shared/fit/leastsquares.h"

struct DirectStatistics {
  long double rSquared;
  long double adjustedRSquared;
  long double standardError;
  std::vector<long double> coefficientErrors;
};

// rows[i] = (1, x1, .. xk) of point i; b the fitted coefficients a0 .. ak.
inline DirectStatistics DirectFitStatistics(const std::vector<std::vector<long double>>& rows,
                                            const std::vector<long double>& y,
                                            const std::vector<long double>& b) {
  const size_t n = rows.size();
  const size_t p = b.size();
  long double sse = 0;
  long double sumY = 0;
  long double sumY2 = 0;
  for (size_t i = 0; i < n; ++i) {
    long double fitted = 0;
    for (size_t j = 0; j < p; ++j) fitted += b[j] * rows[i][j];
    sse += (y[i] - fitted) * (y[i] - fitted);
    sumY += y[i];
    sumY2 += y[i] * y[i];
  }
  const long double sst = sumY2 - sumY * sumY / n;
  const long double df = static_cast<long double>(n) - p;
  const long double variance = sse / df;

  // [X'X | I] reduced to [I | (X'X)^-1].
  std::vector<std::vector<long double>> m(p, std::vector<long double>(2 * p, 0));
  for (size_t r = 0; r < p; ++r) {
    for (size_t c = 0; c < p; ++c) {
      for (size_t i = 0; i < n; ++i) m[r][c] += rows[i][r] * rows[i][c];
    }
    m[r][p + r] = 1;
  }
  for (size_t c = 0; c < p; ++c) {
    size_t pivot = c;
    for (size_t r = c + 1; r < p; ++r) {
      if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
    }
    std::swap(m[c], m[pivot]);
    const long double d = m[c][c];
    for (long double& v : m[c]) v /= d;
    for (size_t r = 0; r < p; ++r) {
      if (r == c) continue;
      const long double f = m[r][c];
      for (size_t k = 0; k < 2 * p; ++k) m[r][k] -= f * m[c][k];
    }
  }
  DirectStatistics s;
  s.rSquared = 1 - sse / sst;
  s.adjustedRSquared = 1 - (sse / df) / (sst / (n - 1));
  s.standardError = std::sqrt(variance);
  for (size_t j = 0; j < p; ++j) s.coefficientErrors.push_back(std::sqrt(variance * m[j][p + j]));
  return s;
}

inline long double Relative(long double got, long double want) {
  return std::fabs((got - want) / want);
}

// The statistics of the core agree with the textbook ones: the sums of
// squares to 1e-15, the coefficient errors to 1e-14 (relative).
inline void ExpectSameAsDirect(const FitGoodness& stats, const DirectStatistics& want) {
  ASSERT_TRUE(stats.RSquared && stats.AdjustedRSquared && stats.StandardError);
  EXPECT_LT(Relative(*stats.RSquared, want.rSquared), 1e-15L);
  EXPECT_LT(Relative(*stats.AdjustedRSquared, want.adjustedRSquared), 1e-15L);
  EXPECT_LT(Relative(*stats.StandardError, want.standardError), 1e-15L);
  ASSERT_EQ(stats.Coefficients.size(), want.coefficientErrors.size());
  for (size_t j = 0; j < want.coefficientErrors.size(); ++j) {
    ASSERT_TRUE(stats.Coefficients[j].StandardError);
    EXPECT_LT(Relative(*stats.Coefficients[j].StandardError, want.coefficientErrors[j]), 1e-14L)
        << "se_a" << j;
  }
}
