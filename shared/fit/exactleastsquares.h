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
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// Design column Column equals Σ Combination[j] · column j over the columns
// j < Column, which are independent of each other.
struct ExactDependency {
  int32_t Column = 0;
  std::vector<mpq_class> Combination;
};

// How far the constructor goes: the elimination alone, which decides the
// rank, or the solution too.
enum class ExactWork { Rank, Solution };

class ExactLeastSquares {
 public:
  // x holds rows x cols design values row after row, y the observed values.
  ExactLeastSquares(int32_t rows, int32_t cols, const std::vector<mpq_class>& x,
                    const std::vector<mpq_class>& y, ExactWork work = ExactWork::Solution);
  // Completes an elimination made for the rank alone to the solution, once:
  // the model choice and the statistics of the same design share it.
  void Solve();
  bool Solved() const { return solved_; }

  int32_t Rank() const { return rank_; }
  bool FullRank() const { return rank_ == cols_; }
  // The first dependent column; absent for a design of full rank.
  const std::optional<ExactDependency>& Dependency() const { return dependency_; }

  // The rest only for a solved design of full rank.
  const std::vector<mpq_class>& Coefficients() const { return coefficients_; }
  std::vector<mpq_class> Residuals() const;
  // Σ residual², Σ (y - mean of y)².
  const mpq_class& ResidualSquares() const { return residualSquares_; }
  const mpq_class& TotalSquares() const { return totalSquares_; }
  // [(X'X)^-1]_jk.
  mpq_class InverseNormal(int32_t j, int32_t k) const;
  // factor · [(X'X)^-1]_jk rounded to extended, without reducing the
  // fraction first.
  long double RoundedInverseNormal(int32_t j, int32_t k, const mpq_class& factor = 1) const;
  // factor · [(X'X)^-1]_jj as a numerator over a positive denominator, not
  // reduced: a value rounded from it needs no gcd.
  std::pair<mpz_class, mpz_class> InverseNormalFraction(int32_t j, const mpq_class& factor) const;
  // The variance inflation of design column j, [(X'X)^-1]_jj · Σ (x_ij -
  // mean of column j)², rounded, formed on whole numbers.
  long double RoundedVarianceInflation(int32_t j) const;
  // Whether the mean of design column j lies further from zero than ratio
  // times its spread (the standard deviation over the rows).
  bool FarFromZero(int32_t j, int32_t ratio) const;
  // Σ (y_i - Σ b_j x_ij)² for any coefficients b, formed on whole numbers.
  mpq_class ResidualSquaresOf(const std::vector<mpq_class>& b) const;
  // row' (X'X)^-1 row for a design row of cols values.
  mpq_class QuadraticForm(const std::vector<mpq_class>& row) const;
  // The largest size |x_ij| in design column j, and |y_i| of the observed values.
  mpq_class LargestInColumn(int32_t j) const;
  mpq_class LargestObserved() const;
  int32_t Columns() const { return cols_; }
  int32_t Rows() const { return rows_; }
  // The leverage h_ii = x_i' (X'X)^-1 x_i of design row i.
  mpq_class Leverage(int32_t i) const;

  // The same values as unreduced fractions of whole numbers over shared
  // denominators, for many of them at once without a gcd each: y_i, the
  // fitted value y_i - residual_i and residual_i are ObservedWhole(i),
  // FittedWhole(i) and ResidualWhole(i) over ResidualDenominator(); h_ii is
  // LeverageWhole(i) over Determinant(), which is positive.
  mpz_class ObservedWhole(int32_t i) const;
  mpz_class FittedWhole(int32_t i) const;
  const mpz_class& ResidualWhole(int32_t i) const { return residualWhole_[i]; }
  mpz_class ResidualDenominator() const;
  mpz_class LeverageWhole(int32_t i) const;
  const mpz_class& Determinant() const { return determinant_; }
  // Determinant() · u' X (X'X)^-1 X' u for rows whole numbers u: the squares
  // of the fit of u by least squares on the same design.
  mpz_class ProjectedSquaresWhole(const std::vector<mpz_class>& u) const;

 private:
  void Eliminate();
  void FindDependency(int32_t column);
  mpz_class NormalEntry(int32_t j, int32_t k) const;
  mpz_class AdjugateDiagonalEntry(int32_t j) const;
  // The whole adjugate, formed once on first use.
  const std::vector<mpz_class>& Adjugate() const;
  const mpz_class& AdjugateAt(int32_t j, int32_t k) const;
  // Σ x_ij and Σ x_ij² of scaled column j.
  std::pair<mpz_class, mpz_class> ColumnSums(int32_t j) const;
  // w' adj w for whole numbers w of the scaled columns.
  mpz_class AdjugateForm(const mpz_class* w) const;

  int32_t rows_ = 0;
  int32_t cols_ = 0;
  int32_t rank_ = 0;
  bool solved_ = false;
  std::vector<mpz_class> scaledX_;  // x_ij · columnScale_j, whole numbers
  std::vector<mpz_class> scaledY_;  // y_i · yScale
  std::vector<mpz_class> columnScale_;
  mpz_class yScale_;
  // [X'X | X'y | I], cols x (2 cols + 1), during and after the elimination:
  // the adjugate is formed from it when asked for.
  std::vector<mpz_class> work_;
  std::optional<ExactDependency> dependency_;
  mpz_class determinant_;  // of the scaled X'X
  std::vector<mpz_class> adjugateDiagonal_;
  mutable std::once_flag adjugateFormed_;
  mutable std::vector<mpz_class> adjugate_;  // row after row
  std::vector<mpq_class> coefficients_;
  std::vector<mpz_class> residualWhole_;  // residuals_ · determinant_ · yScale_
  mpq_class residualSquares_;
  mpq_class totalSquares_;
};
