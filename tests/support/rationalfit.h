// SPDX-License-Identifier: GPL-3.0-or-later
// Least squares worked out in rationals for the tests, independently of the
// programs' exact solver: the normal equations X'X a = X'y solved by
// Gauss-Jordan elimination over mpq_class, the fitted value and the quadratic
// form x0'(X'X)^-1 x0 at a design row by solving X'X v = x0 the same way.
#pragma once

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The value of a decimal text such as "-12.0340", exactly.
inline mpq_class DecimalValue(const std::string& text) {
  std::string digits;
  int decimals = -1;
  for (char c : text) {
    if (c == '.') {
      decimals = 0;
    } else {
      digits += c;
      if (decimals >= 0 && c >= '0' && c <= '9') ++decimals;
    }
  }
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, decimals < 0 ? 0 : decimals);
  mpq_class value(mpz_class(digits, 10), scale);
  value.canonicalize();
  return value;
}

// √square to the digits of a double.
inline double RootOf(const mpq_class& square) {
  const mpf_class root = sqrt(mpf_class(square, 256));
  return root.get_d();
}

// The program's value agrees with the rational one to 1e-12 relative.
inline void ExpectRelative(long double got, double exact, const std::string& what) {
  EXPECT_LE(std::fabs(got - exact), 1e-12L * std::fabs(exact))
      << what << ": " << static_cast<double>(got) << " against " << exact;
}

// (1, x, .., x^degree).
inline std::vector<mpq_class> RationalPowers(const mpq_class& x, int degree) {
  std::vector<mpq_class> row = {1};
  for (int j = 1; j <= degree; ++j) row.push_back(row.back() * x);
  return row;
}

class RationalFit {
 public:
  RationalFit(const std::vector<std::vector<mpq_class>>& rows, const std::vector<mpq_class>& y)
      : p_(rows.front().size()), normal_(p_ * p_, 0) {
    std::vector<mpq_class> right(p_, 0);
    for (size_t i = 0; i < rows.size(); ++i) {
      for (size_t r = 0; r < p_; ++r) {
        right[r] += rows[i][r] * y[i];
        for (size_t c = 0; c < p_; ++c) normal_[r * p_ + c] += rows[i][r] * rows[i][c];
      }
    }
    coefficients_ = Solve(right);
    mpq_class squares = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const mpq_class residual = y[i] - Fitted(rows[i]);
      squares += residual * residual;
    }
    variance_ = squares / static_cast<long>(rows.size() - p_);
  }

  const std::vector<mpq_class>& Coefficients() const { return coefficients_; }
  // s² = SSR / (n - p).
  const mpq_class& Variance() const { return variance_; }
  mpq_class Fitted(const std::vector<mpq_class>& row) const {
    mpq_class sum = 0;
    for (size_t j = 0; j < p_; ++j) sum += coefficients_[j] * row[j];
    return sum;
  }
  mpq_class Leverage(const std::vector<mpq_class>& row) const {
    const std::vector<mpq_class> v = Solve(row);
    mpq_class sum = 0;
    for (size_t j = 0; j < p_; ++j) sum += row[j] * v[j];
    return sum;
  }

 private:
  std::vector<mpq_class> Solve(std::vector<mpq_class> b) const {
    std::vector<mpq_class> a = normal_;
    for (size_t k = 0; k < p_; ++k) {
      size_t pivot = k;
      while (a[pivot * p_ + k] == 0) ++pivot;
      for (size_t c = 0; c < p_; ++c) std::swap(a[k * p_ + c], a[pivot * p_ + c]);
      std::swap(b[k], b[pivot]);
      for (size_t r = 0; r < p_; ++r) {
        if (r == k || a[r * p_ + k] == 0) continue;
        const mpq_class factor = a[r * p_ + k] / a[k * p_ + k];
        for (size_t c = k; c < p_; ++c) a[r * p_ + c] -= factor * a[k * p_ + c];
        b[r] -= factor * b[k];
      }
    }
    for (size_t k = 0; k < p_; ++k) b[k] /= a[k * p_ + k];
    return b;
  }

  size_t p_;
  std::vector<mpq_class> normal_;
  std::vector<mpq_class> coefficients_;
  mpq_class variance_;
};
