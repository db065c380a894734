// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/fit/exactleastsquares.h"

#include <mutex>
#include <utility>

#include "shared/numbers/exactreal.h"

namespace {

// The least common multiple of the denominators of values[first],
// values[first + step], ...: the scale that makes them whole numbers.
mpz_class CommonDenominator(const std::vector<mpq_class>& values, size_t first, size_t step,
                            size_t count) {
  mpz_class scale = 1;
  for (size_t i = 0; i < count; ++i) {
    const mpz_class& d = values[first + i * step].get_den();
    if (d != 1) mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), d.get_mpz_t());
  }
  return scale;
}

mpz_class Scaled(const mpq_class& value, const mpz_class& scale) {
  mpz_class whole;
  mpz_divexact(whole.get_mpz_t(), scale.get_mpz_t(), value.get_den_mpz_t());
  return whole * value.get_num();
}

// max |whole_i| / scale over whole_first, whole_first + step, ...
mpq_class LargestSize(const std::vector<mpz_class>& whole, size_t first, size_t step,
                      const mpz_class& scale) {
  mpz_class largest = 0;
  for (size_t i = first; i < whole.size(); i += step) {
    if (mpz_cmpabs(whole[i].get_mpz_t(), largest.get_mpz_t()) > 0) largest = abs(whole[i]);
  }
  mpq_class size(largest, scale);
  size.canonicalize();
  return size;
}

// The solution of the square system a · g = b (a of full rank), by
// Gaussian elimination in rationals.
std::vector<mpq_class> SolveRational(int32_t n, std::vector<mpq_class> a,
                                     std::vector<mpq_class> b) {
  for (int32_t k = 0; k < n; ++k) {
    int32_t pivot = k;
    while (a[pivot * n + k] == 0) ++pivot;
    for (int32_t j = 0; j < n; ++j) std::swap(a[k * n + j], a[pivot * n + j]);
    std::swap(b[k], b[pivot]);
    for (int32_t i = k + 1; i < n; ++i) {
      const mpq_class factor = a[i * n + k] / a[k * n + k];
      if (factor == 0) continue;
      for (int32_t j = k; j < n; ++j) a[i * n + j] -= factor * a[k * n + j];
      b[i] -= factor * b[k];
    }
  }
  std::vector<mpq_class> g(n);
  for (int32_t i = n - 1; i >= 0; --i) {
    mpq_class sum = b[i];
    for (int32_t j = i + 1; j < n; ++j) sum -= a[i * n + j] * g[j];
    g[i] = sum / a[i * n + i];
  }
  return g;
}

}  // namespace

ExactLeastSquares::ExactLeastSquares(int32_t rows, int32_t cols, const std::vector<mpq_class>& x,
                                     const std::vector<mpq_class>& y, ExactWork work)
    : rows_(rows), cols_(cols) {
  columnScale_.resize(cols);
  for (int32_t j = 0; j < cols; ++j) columnScale_[j] = CommonDenominator(x, j, cols, rows);
  yScale_ = CommonDenominator(y, 0, 1, rows);
  scaledX_.resize(static_cast<size_t>(rows) * cols);
  scaledY_.resize(rows);
  for (int32_t i = 0; i < rows; ++i) {
    for (int32_t j = 0; j < cols; ++j) {
      scaledX_[i * cols + j] = Scaled(x[i * cols + j], columnScale_[j]);
    }
    scaledY_[i] = Scaled(y[i], yScale_);
  }
  Eliminate();
  if (work == ExactWork::Solution) Solve();
}

mpz_class ExactLeastSquares::NormalEntry(int32_t j, int32_t k) const {
  const int32_t p = cols_;
  mpz_class sum = 0;
  for (int32_t i = 0; i < rows_; ++i) {
    const mpz_class& right = k < p ? scaledX_[i * p + k] : scaledY_[i];
    mpz_addmul(sum.get_mpz_t(), scaledX_[i * p + j].get_mpz_t(), right.get_mpz_t());
  }
  return sum;
}

// Fraction-free (Bareiss) elimination of [X'X | X'y | I]. X'X is positive
// semi-definite, so a zero pivot means that the whole remaining row and
// column are zero: that column depends on the ones before it, and the
// elimination goes on without it. The rows still to eliminate stay
// symmetric, so only their upper triangle is formed (below the diagonal
// stays zero), and in the identity's columns row i is zero past column k
// but for its own: the zeros are not worked on.
void ExactLeastSquares::Eliminate() {
  const int32_t p = cols_;
  const int32_t width = 2 * p + 1;
  work_.assign(static_cast<size_t>(p) * width, 0);
  for (int32_t j = 0; j < p; ++j) {
    for (int32_t k = j; k <= p; ++k) work_[j * width + k] = NormalEntry(j, k);
    work_[j * width + p + 1 + j] = 1;
  }

  mpz_class previous = 1;
  for (int32_t k = 0; k < p; ++k) {
    const mpz_class& pivot = work_[k * width + k];
    if (pivot == 0) {
      if (!dependency_) FindDependency(k);
      continue;
    }
    ++rank_;
    const auto update = [&](mpz_class& entry, const mpz_class& lead, const mpz_class& above) {
      mpz_mul(entry.get_mpz_t(), entry.get_mpz_t(), pivot.get_mpz_t());
      mpz_submul(entry.get_mpz_t(), lead.get_mpz_t(), above.get_mpz_t());
      mpz_divexact(entry.get_mpz_t(), entry.get_mpz_t(), previous.get_mpz_t());
    };
    for (int32_t i = k + 1; i < p; ++i) {
      const mpz_class& lead = work_[k * width + i];  // entry (i, k)
      for (int32_t j = i; j <= p; ++j) update(work_[i * width + j], lead, work_[k * width + j]);
      for (int32_t l = p + 1; l <= p + 1 + k; ++l) {
        update(work_[i * width + l], lead, work_[k * width + l]);
      }
      mpz_class& own = work_[i * width + p + 1 + i];
      mpz_mul(own.get_mpz_t(), own.get_mpz_t(), pivot.get_mpz_t());
      mpz_divexact(own.get_mpz_t(), own.get_mpz_t(), previous.get_mpz_t());
    }
    previous = pivot;
  }
}

// The elimination has changed the normal equations by now: the few
// entries this needs are formed again.
void ExactLeastSquares::FindDependency(int32_t column) {
  std::vector<mpq_class> a(static_cast<size_t>(column) * column);
  std::vector<mpq_class> b(column);
  for (int32_t j = 0; j < column; ++j) {
    for (int32_t k = 0; k < column; ++k) a[j * column + k] = NormalEntry(j, k);
    b[j] = NormalEntry(j, column);
  }
  ExactDependency d;
  d.Column = column;
  d.Combination = SolveRational(column, a, b);
  // Back from the scaled columns to the design's own.
  for (int32_t j = 0; j < column; ++j) {
    d.Combination[j] *= mpq_class(columnScale_[j], columnScale_[column]);
    d.Combination[j].canonicalize();
  }
  dependency_ = std::move(d);
}

// Back substitution of the X'y column, still on whole numbers: with D the
// determinant, D · (solution) is whole, so every division is exact. Of
// (X'X)^-1 only the diagonal is formed here (the statistics need no more);
// the rest waits until something asks for it.
void ExactLeastSquares::Solve() {
  if (solved_ || !FullRank()) return;
  solved_ = true;
  const int32_t p = cols_;
  const int32_t width = 2 * p + 1;
  determinant_ = work_[(p - 1) * width + (p - 1)];
  std::vector<mpz_class> solution(p);
  mpz_class sum;
  for (int32_t i = p - 1; i >= 0; --i) {
    mpz_mul(sum.get_mpz_t(), determinant_.get_mpz_t(), work_[i * width + p].get_mpz_t());
    for (int32_t j = i + 1; j < p; ++j) {
      mpz_submul(sum.get_mpz_t(), work_[i * width + j].get_mpz_t(), solution[j].get_mpz_t());
    }
    mpz_divexact(solution[i].get_mpz_t(), sum.get_mpz_t(), work_[i * width + i].get_mpz_t());
  }
  adjugateDiagonal_.resize(p);
  for (int32_t j = 0; j < p; ++j) adjugateDiagonal_[j] = AdjugateDiagonalEntry(j);

  const mpz_class denominator = determinant_ * yScale_;
  coefficients_.resize(p);
  for (int32_t j = 0; j < p; ++j) {
    coefficients_[j] = mpq_class(solution[j] * columnScale_[j], denominator);
    coefficients_[j].canonicalize();
  }
  // The residuals times the denominator, whole numbers.
  mpz_class squares = 0;
  residualWhole_.resize(rows_);
  for (int32_t i = 0; i < rows_; ++i) {
    mpz_class& residual = residualWhole_[i];
    mpz_mul(residual.get_mpz_t(), scaledY_[i].get_mpz_t(), determinant_.get_mpz_t());
    for (int32_t j = 0; j < p; ++j) {
      mpz_submul(residual.get_mpz_t(), solution[j].get_mpz_t(), scaledX_[i * p + j].get_mpz_t());
    }
    mpz_addmul(squares.get_mpz_t(), residual.get_mpz_t(), residual.get_mpz_t());
  }
  residualSquares_ = mpq_class(squares, denominator * denominator);
  residualSquares_.canonicalize();
  mpz_class sum1 = 0;
  mpz_class sum2 = 0;
  for (const mpz_class& v : scaledY_) {
    sum1 += v;
    mpz_addmul(sum2.get_mpz_t(), v.get_mpz_t(), v.get_mpz_t());
  }
  totalSquares_ = mpq_class(rows_ * sum2 - sum1 * sum1, rows_ * yScale_ * yScale_);
  totalSquares_.canonicalize();
}

// With A_t the leading t x t block of the scaled X'X and D_t its
// determinant, the inverse of A_(t+1) is that of A_t, padded, plus m' m /
// (D_t D_(t+1)), where m is row t of adj A_(t+1): the row the elimination
// left in the identity's columns, beside D_(t+1) on the diagonal. Times
// D_(t+1), adj A_(t+1) = (D_(t+1) adj A_t + m' m) / D_t, a division that is
// exact. Diagonal entry j starts as row j's own, D_j, and grows one block at
// a time: p - j steps instead of a back substitution of a whole column.
mpz_class ExactLeastSquares::AdjugateDiagonalEntry(int32_t j) const {
  const int32_t p = cols_;
  const int32_t width = 2 * p + 1;
  mpz_class entry = j > 0 ? work_[(j - 1) * width + j - 1] : mpz_class(1);
  for (int32_t t = j + 1; t < p; ++t) {
    const mpz_class& m = work_[t * width + p + 1 + j];
    mpz_mul(entry.get_mpz_t(), entry.get_mpz_t(), work_[t * width + t].get_mpz_t());
    mpz_addmul(entry.get_mpz_t(), m.get_mpz_t(), m.get_mpz_t());
    mpz_divexact(entry.get_mpz_t(), entry.get_mpz_t(), work_[(t - 1) * width + t - 1].get_mpz_t());
  }
  return entry;
}

// The columns of I, solved as the X'y column is. The adjugate is
// symmetric: column r needs rows 0 .. r only, the rest being row r of the
// columns after it.
const std::vector<mpz_class>& ExactLeastSquares::Adjugate() const {
  std::call_once(adjugateFormed_, [this] {
    const int32_t p = cols_;
    const int32_t width = 2 * p + 1;
    adjugate_.resize(static_cast<size_t>(p) * p);
    mpz_class sum;
    for (int32_t r = p - 1; r >= 0; --r) {
      for (int32_t i = r; i >= 0; --i) {
        mpz_mul(sum.get_mpz_t(), determinant_.get_mpz_t(),
                work_[i * width + p + 1 + r].get_mpz_t());
        for (int32_t j = i + 1; j < p; ++j) {
          mpz_submul(sum.get_mpz_t(), work_[i * width + j].get_mpz_t(),
                     adjugate_[j * p + r].get_mpz_t());
        }
        mpz_divexact(adjugate_[i * p + r].get_mpz_t(), sum.get_mpz_t(),
                     work_[i * width + i].get_mpz_t());
        adjugate_[r * p + i] = adjugate_[i * p + r];
      }
    }
  });
  return adjugate_;
}

const mpz_class& ExactLeastSquares::AdjugateAt(int32_t j, int32_t k) const {
  return j == k ? adjugateDiagonal_[j] : Adjugate()[j * cols_ + k];
}

mpq_class ExactLeastSquares::InverseNormal(int32_t j, int32_t k) const {
  mpq_class v(AdjugateAt(j, k) * columnScale_[j] * columnScale_[k], determinant_);
  v.canonicalize();
  return v;
}

long double ExactLeastSquares::RoundedInverseNormal(int32_t j, int32_t k,
                                                    const mpq_class& factor) const {
  // Rounding reads only the numerator and the (positive) denominator.
  const mpq_class v(AdjugateAt(j, k) * columnScale_[j] * columnScale_[k] * factor.get_num(),
                    determinant_ * factor.get_den());
  return RoundToLongDouble(v);
}

std::pair<mpz_class, mpz_class> ExactLeastSquares::InverseNormalFraction(
    int32_t j, const mpq_class& factor) const {
  return {adjugateDiagonal_[j] * columnScale_[j] * columnScale_[j] * factor.get_num(),
          determinant_ * factor.get_den()};
}

std::vector<mpq_class> ExactLeastSquares::Residuals() const {
  const mpz_class denominator = ResidualDenominator();
  std::vector<mpq_class> residuals;
  for (const mpz_class& whole : residualWhole_) {
    residuals.emplace_back(whole, denominator);
    residuals.back().canonicalize();
  }
  return residuals;
}

mpq_class ExactLeastSquares::LargestInColumn(int32_t j) const {
  return LargestSize(scaledX_, j, cols_, columnScale_[j]);
}

mpq_class ExactLeastSquares::LargestObserved() const {
  return LargestSize(scaledY_, 0, 1, yScale_);
}

std::pair<mpz_class, mpz_class> ExactLeastSquares::ColumnSums(int32_t j) const {
  mpz_class sum = 0;
  mpz_class squares = 0;
  for (int32_t i = 0; i < rows_; ++i) {
    const mpz_class& v = scaledX_[i * cols_ + j];
    sum += v;
    mpz_addmul(squares.get_mpz_t(), v.get_mpz_t(), v.get_mpz_t());
  }
  return {sum, squares};
}

// With s the scaled column and c its scale, Σ (x - mean)² = (n Σ s² -
// (Σ s)²) / (n c²), and [(X'X)^-1]_jj = adj_jj c² / det: the scale drops out.
long double ExactLeastSquares::RoundedVarianceInflation(int32_t j) const {
  const auto [sum, squares] = ColumnSums(j);
  const mpq_class v(adjugateDiagonal_[j] * (rows_ * squares - sum * sum), rows_ * determinant_);
  return RoundToLongDouble(v);
}

// mean² > ratio² · variance, both times n² c²: (Σ s)² > ratio² (n Σ s² - (Σ s)²).
bool ExactLeastSquares::FarFromZero(int32_t j, int32_t ratio) const {
  const auto [sum, squares] = ColumnSums(j);
  const mpz_class sumSquared = sum * sum;
  return sumSquared > ratio * ratio * (rows_ * squares - sumSquared);
}

// Over the common denominator L of y and every b_j x_ij, each residual is
// y_i · L minus Σ b_j x_ij · L, all whole.
mpq_class ExactLeastSquares::ResidualSquaresOf(const std::vector<mpq_class>& b) const {
  const int32_t p = cols_;
  mpz_class common = yScale_;
  std::vector<mpz_class> factor(p);
  for (int32_t j = 0; j < p; ++j) {
    factor[j] = columnScale_[j] * b[j].get_den();
    mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), factor[j].get_mpz_t());
  }
  for (int32_t j = 0; j < p; ++j) {
    mpz_divexact(factor[j].get_mpz_t(), common.get_mpz_t(), factor[j].get_mpz_t());
    factor[j] *= b[j].get_num();
  }
  mpz_class yFactor;
  mpz_divexact(yFactor.get_mpz_t(), common.get_mpz_t(), yScale_.get_mpz_t());
  mpz_class squares = 0;
  mpz_class residual;
  for (int32_t i = 0; i < rows_; ++i) {
    mpz_mul(residual.get_mpz_t(), scaledY_[i].get_mpz_t(), yFactor.get_mpz_t());
    for (int32_t j = 0; j < p; ++j) {
      mpz_submul(residual.get_mpz_t(), factor[j].get_mpz_t(), scaledX_[i * p + j].get_mpz_t());
    }
    mpz_addmul(squares.get_mpz_t(), residual.get_mpz_t(), residual.get_mpz_t());
  }
  mpq_class result(squares, common * common);
  result.canonicalize();
  return result;
}

mpq_class ExactLeastSquares::QuadraticForm(const std::vector<mpq_class>& row) const {
  const int32_t p = cols_;
  std::vector<mpq_class> scaled(p);
  for (int32_t j = 0; j < p; ++j) {
    scaled[j] = row[j] * columnScale_[j];
    scaled[j].canonicalize();
  }
  const mpz_class common = CommonDenominator(scaled, 0, 1, p);
  std::vector<mpz_class> whole(p);
  for (int32_t j = 0; j < p; ++j) whole[j] = Scaled(scaled[j], common);
  mpq_class q(AdjugateForm(whole.data()), common * common * determinant_);
  q.canonicalize();
  return q;
}

mpz_class ExactLeastSquares::AdjugateForm(const mpz_class* w) const {
  const int32_t p = cols_;
  const std::vector<mpz_class>& adjugate = Adjugate();
  mpz_class sum = 0;
  mpz_class inner;
  for (int32_t j = 0; j < p; ++j) {
    inner = 0;
    for (int32_t k = 0; k < p; ++k) {
      mpz_addmul(inner.get_mpz_t(), adjugate[j * p + k].get_mpz_t(), w[k].get_mpz_t());
    }
    mpz_addmul(sum.get_mpz_t(), w[j].get_mpz_t(), inner.get_mpz_t());
  }
  return sum;
}

mpz_class ExactLeastSquares::ObservedWhole(int32_t i) const {
  return scaledY_[i] * determinant_;
}

mpz_class ExactLeastSquares::FittedWhole(int32_t i) const {
  return scaledY_[i] * determinant_ - residualWhole_[i];
}

mpz_class ExactLeastSquares::ResidualDenominator() const {
  return determinant_ * yScale_;
}

// With S the column scales, x_i' (X'X)^-1 x_i = (S x_i)' adj (S x_i) / det
// for the adjugate and determinant of the scaled X'X.
mpz_class ExactLeastSquares::LeverageWhole(int32_t i) const {
  return AdjugateForm(&scaledX_[static_cast<size_t>(i) * cols_]);
}

mpq_class ExactLeastSquares::Leverage(int32_t i) const {
  mpq_class h(LeverageWhole(i), determinant_);
  h.canonicalize();
  return h;
}

// u' X (X'X)^-1 X' u = ((X S)' u)' adj ((X S)' u) / det.
mpz_class ExactLeastSquares::ProjectedSquaresWhole(const std::vector<mpz_class>& u) const {
  const int32_t p = cols_;
  std::vector<mpz_class> projected(p, 0);
  for (int32_t i = 0; i < rows_; ++i) {
    for (int32_t j = 0; j < p; ++j) {
      mpz_addmul(projected[j].get_mpz_t(), scaledX_[i * p + j].get_mpz_t(), u[i].get_mpz_t());
    }
  }
  return AdjugateForm(projected.data());
}
