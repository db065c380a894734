// SPDX-License-Identifier: GPL-3.0-or-later
// Least squares in exact rational arithmetic: the rank of the design, the
// first column that is an exact combination of the ones before it, and for
// a design of full rank the coefficients, residuals, sums of squares and
// (X'X)^-1, with no rounding at all. The normal equations are solved by
// fraction-free elimination on whole numbers (each column scaled by the
// common denominator of its values), which keeps the numbers small.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

// Design column Column equals Σ Combination[j] · column j over the columns
// j < Column, which are independent of each other.
struct ExactDependency {
  int32_t Column = 0;
  std::vector<mpq_class> Combination;
};

class ExactLeastSquares {
 public:
  // x holds rows x cols design values row after row, y the observed values.
  ExactLeastSquares(int32_t rows, int32_t cols, const std::vector<mpq_class>& x,
                    const std::vector<mpq_class>& y);

  int32_t Rank() const { return rank_; }
  bool FullRank() const { return rank_ == cols_; }
  // The first dependent column; absent for a design of full rank.
  const std::optional<ExactDependency>& Dependency() const { return dependency_; }

  // The rest only for a design of full rank.
  const std::vector<mpq_class>& Coefficients() const { return coefficients_; }
  const std::vector<mpq_class>& Residuals() const { return residuals_; }
  // Σ residual², Σ (y - mean of y)².
  const mpq_class& ResidualSquares() const { return residualSquares_; }
  const mpq_class& TotalSquares() const { return totalSquares_; }
  // [(X'X)^-1]_jk.
  mpq_class InverseNormal(int32_t j, int32_t k) const;
  // The same rounded to extended, without reducing the fraction first.
  long double RoundedInverseNormal(int32_t j, int32_t k) const;
  // row' (X'X)^-1 row for a design row of cols values.
  mpq_class QuadraticForm(const std::vector<mpq_class>& row) const;
  int32_t Columns() const { return cols_; }
  int32_t Rows() const { return rows_; }
  // y_i - residual_i.
  mpq_class FittedValue(int32_t i) const;
  // The leverage h_ii = x_i' (X'X)^-1 x_i of design row i.
  mpq_class Leverage(int32_t i) const;
  // u' X (X'X)^-1 X' u for rows values u: the squares of the fit of u by
  // least squares on the same design.
  mpq_class ProjectedSquares(const std::vector<mpq_class>& u) const;

 private:
  void Eliminate();
  void FindDependency(int32_t column, const std::vector<mpz_class>& normal);
  void Solve();
  // w' adj w for whole numbers w of the scaled columns.
  mpz_class AdjugateForm(const mpz_class* w) const;

  int32_t rows_ = 0;
  int32_t cols_ = 0;
  int32_t rank_ = 0;
  std::vector<mpz_class> scaledX_;  // x_ij · columnScale_j, whole numbers
  std::vector<mpz_class> scaledY_;  // y_i · yScale
  std::vector<mpz_class> columnScale_;
  mpz_class yScale_;
  // [X'X | X'y | I], cols x (2 cols + 1), during and after the elimination.
  std::vector<mpz_class> work_;
  std::optional<ExactDependency> dependency_;
  mpz_class determinant_;            // of the scaled X'X
  std::vector<mpz_class> adjugate_;  // of the scaled X'X, row after row
  std::vector<mpq_class> coefficients_;
  std::vector<mpq_class> residuals_;
  mpq_class residualSquares_;
  mpq_class totalSquares_;
};
