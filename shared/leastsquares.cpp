#include "leastsquares.h"

#include <cfloat>
#include <cmath>

namespace {

using Statistic = std::optional<long double>;

Statistic Finite(long double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

long double ResidualSumOfSquares(const LeastSquaresDesign& d) {
  long double sum = 0;
  for (int32_t i = 0; i < d.rows; ++i) {
    long double fitted = 0;
    for (int32_t j = 0; j < d.cols; ++j) fitted += d.b[j] * d.At(i, j);
    const long double e = d.y[i] - fitted;
    sum += e * e;
  }
  return sum;
}

// About the mean, with the second pass's correction for the rounding of the mean.
long double TotalSumOfSquares(const std::vector<long double>& y) {
  if (y.empty()) return 0;
  long double mean = 0;
  for (long double v : y) mean += v;
  mean /= static_cast<long double>(y.size());
  long double squares = 0;
  long double drift = 0;
  for (long double v : y) {
    squares += (v - mean) * (v - mean);
    drift += v - mean;
  }
  return squares - drift * drift / static_cast<long double>(y.size());
}

// The diagonal of (X'X)^-1 as that of R^-1 R^-T, with X = QR by Householder
// reflections of the columns scaled to unit length. Absent when a column is
// zero or depends on the others to within the rounding of the factorisation.
std::optional<std::vector<long double>> InverseNormalDiagonal(const LeastSquaresDesign& d) {
  const int32_t n = d.rows;
  const int32_t p = d.cols;
  std::vector<long double> a = d.x;
  auto A = [&a, p](int32_t i, int32_t j) -> long double& { return a[i * p + j]; };
  std::vector<long double> scale(p);
  for (int32_t j = 0; j < p; ++j) {
    long double s = 0;
    for (int32_t i = 0; i < n; ++i) s += A(i, j) * A(i, j);
    if (!(s > 0) || !std::isfinite(s)) return std::nullopt;
    scale[j] = std::sqrt(s);
    for (int32_t i = 0; i < n; ++i) A(i, j) /= scale[j];
  }
  // R above the diagonal of a, its diagonal in rDiagonal.
  const long double rankTolerance = n * LDBL_EPSILON;
  std::vector<long double> rDiagonal(p);
  for (int32_t j = 0; j < p; ++j) {
    long double norm = 0;
    for (int32_t i = j; i < n; ++i) norm += A(i, j) * A(i, j);
    norm = std::sqrt(norm);
    if (norm <= rankTolerance) return std::nullopt;
    const long double alpha = A(j, j) > 0 ? -norm : norm;
    const long double beta = 1 / (norm * (norm + std::fabs(A(j, j))));
    A(j, j) -= alpha;  // the reflection's vector, rows j .. n - 1 of column j
    for (int32_t c = j + 1; c < p; ++c) {
      long double t = 0;
      for (int32_t i = j; i < n; ++i) t += A(i, j) * A(i, c);
      t *= beta;
      for (int32_t i = j; i < n; ++i) A(i, c) -= t * A(i, j);
    }
    rDiagonal[j] = alpha;
  }
  std::vector<long double> inverse(p * p, 0);  // R^-1, upper triangular
  for (int32_t j = p - 1; j >= 0; --j) {
    inverse[j * p + j] = 1 / rDiagonal[j];
    for (int32_t i = j - 1; i >= 0; --i) {
      long double s = 0;
      for (int32_t k = i + 1; k <= j; ++k) s += A(i, k) * inverse[k * p + j];
      inverse[i * p + j] = -s / rDiagonal[i];
    }
  }
  std::vector<long double> diagonal(p);
  for (int32_t i = 0; i < p; ++i) {
    long double s = 0;
    for (int32_t j = i; j < p; ++j) s += inverse[i * p + j] * inverse[i * p + j];
    diagonal[i] = s / (scale[i] * scale[i]);
  }
  return diagonal;
}

}  // namespace

FitGoodness EvaluateFit(const LeastSquaresDesign& d) {
  FitGoodness g;
  g.CoefficientErrors.resize(d.cols);
  const long double sse = ResidualSumOfSquares(d);
  const long double sst = TotalSumOfSquares(d.y);
  if (sst > 0) g.RSquared = Finite(1 - sse / sst);
  const int32_t df = d.rows - d.cols;
  if (df <= 0) return g;
  const long double variance = sse / df;
  g.StandardError = Finite(std::sqrt(variance));
  if (g.RSquared) g.AdjustedRSquared = Finite(1 - (1 - *g.RSquared) * (d.rows - 1) / df);
  if (const auto diagonal = InverseNormalDiagonal(d)) {
    for (int32_t j = 0; j < d.cols; ++j) {
      g.CoefficientErrors[j] = Finite(std::sqrt(variance * (*diagonal)[j]));
    }
  }
  return g;
}
