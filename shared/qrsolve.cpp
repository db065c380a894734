#include "qrsolve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace {

struct Factorisation {
  int32_t n;
  int32_t p;
  std::vector<long double> a;  // R above the diagonal, the reflections below
  std::vector<long double> rDiagonal;
  std::vector<long double> qty;  // Q'y
  long double& At(int32_t i, int32_t j) { return a[i * p + j]; }
};

// Column j of f.a divided by its length; false for a zero or unbounded column.
bool ScaleColumn(Factorisation& f, int32_t j, long double& scale) {
  long double s = 0;
  for (int32_t i = 0; i < f.n; ++i) s += f.At(i, j) * f.At(i, j);
  if (!(s > 0) || !std::isfinite(s)) return false;
  scale = std::sqrt(s);
  for (int32_t i = 0; i < f.n; ++i) f.At(i, j) /= scale;
  return true;
}

// The reflection that zeroes column j below the diagonal, applied to the
// later columns and to Q'y; false when the column is dependent.
bool Reflect(Factorisation& f, int32_t j) {
  const long double rankTolerance = f.n * LDBL_EPSILON;
  long double norm = 0;
  for (int32_t i = j; i < f.n; ++i) norm += f.At(i, j) * f.At(i, j);
  norm = std::sqrt(norm);
  if (norm <= rankTolerance) return false;
  const long double alpha = f.At(j, j) > 0 ? -norm : norm;
  const long double beta = 1 / (norm * (norm + std::fabs(f.At(j, j))));
  f.At(j, j) -= alpha;  // the reflection's vector, rows j .. n - 1 of column j
  auto apply = [&f, j, beta](auto&& element) {
    long double t = 0;
    for (int32_t i = j; i < f.n; ++i) t += f.At(i, j) * element(i);
    t *= beta;
    for (int32_t i = j; i < f.n; ++i) element(i) -= t * f.At(i, j);
  };
  for (int32_t c = j + 1; c < f.p; ++c)
    apply([&f, c](int32_t i) -> long double& { return f.At(i, c); });
  apply([&f](int32_t i) -> long double& { return f.qty[i]; });
  f.rDiagonal[j] = alpha;
  return true;
}

// R c = Q'y by back substitution.
std::vector<long double> BackSubstitute(Factorisation& f) {
  std::vector<long double> c(f.p);
  for (int32_t i = f.p - 1; i >= 0; --i) {
    long double s = f.qty[i];
    for (int32_t k = i + 1; k < f.p; ++k) s -= f.At(i, k) * c[k];
    c[i] = s / f.rDiagonal[i];
  }
  return c;
}

// R^-1, upper triangular, row after row.
std::vector<long double> InverseOfR(Factorisation& f) {
  const int32_t p = f.p;
  std::vector<long double> inverse(p * p, 0);
  for (int32_t j = p - 1; j >= 0; --j) {
    inverse[j * p + j] = 1 / f.rDiagonal[j];
    for (int32_t i = j - 1; i >= 0; --i) {
      long double s = 0;
      for (int32_t k = i + 1; k <= j; ++k) s += f.At(i, k) * inverse[k * p + j];
      inverse[i * p + j] = -s / f.rDiagonal[i];
    }
  }
  return inverse;
}

// Σ a_i b_i with the rounding error of every product and sum carried along
// (fmal gives a product's error exactly), so that a sum that cancels keeps
// its leading digits.
template <class Term>
long double CompensatedSum(int32_t count, Term term) {
  long double sum = 0;
  long double error = 0;
  for (int32_t i = 0; i < count; ++i) {
    const auto [a, b] = term(i);
    const long double product = a * b;
    error += std::fmal(a, b, -product);
    const long double next = sum + product;
    const long double z = next - sum;
    error += (sum - (next - z)) + (product - z);
    sum = next;
  }
  return sum + error;
}

// Two steps of refinement by the corrected semi-normal equations: the
// residuals and X'r are formed with compensated sums, and the correction is
// (X'X)^-1 X'r. This recovers the digits that the rounding of the
// factorisation loses on ill-conditioned designs.
void Refine(int32_t rows, int32_t cols, const std::vector<long double>& x,
            const std::vector<long double>& y, QrSolution& s) {
  std::vector<long double> r(rows);
  std::vector<long double> g(cols);
  for (int step = 0; step < 2; ++step) {
    for (int32_t i = 0; i < rows; ++i) {
      r[i] = y[i] - CompensatedSum(cols, [&](int32_t j) {
               return std::pair{x[i * cols + j], s.Coefficients[j]};
             });
    }
    for (int32_t j = 0; j < cols; ++j) {
      g[j] = CompensatedSum(rows, [&](int32_t i) { return std::pair{x[i * cols + j], r[i]}; });
    }
    for (int32_t j = 0; j < cols; ++j) {
      s.Coefficients[j] += CompensatedSum(cols, [&](int32_t k) {
        return std::pair{s.InverseNormal[j * cols + k], g[k]};
      });
    }
  }
}

}  // namespace

std::optional<QrSolution> SolveByQr(int32_t rows, int32_t cols, const std::vector<long double>& x,
                                    const std::vector<long double>& y) {
  if (rows < cols || cols <= 0) return std::nullopt;
  Factorisation f{rows, cols, x, std::vector<long double>(cols), y};
  std::vector<long double> scale(cols);
  for (int32_t j = 0; j < cols; ++j) {
    if (!ScaleColumn(f, j, scale[j])) return std::nullopt;
  }
  for (int32_t j = 0; j < cols; ++j) {
    if (!Reflect(f, j)) return std::nullopt;
  }
  const std::vector<long double> inverse = InverseOfR(f);
  QrSolution s;
  s.Coefficients = BackSubstitute(f);
  for (int32_t i = 0; i < cols; ++i) s.Coefficients[i] /= scale[i];
  s.InverseNormal.resize(cols * cols);
  for (int32_t i = 0; i < cols; ++i) {
    for (int32_t k = 0; k < cols; ++k) {
      long double c = 0;
      for (int32_t j = std::max(i, k); j < cols; ++j) {
        c += inverse[i * cols + j] * inverse[k * cols + j];
      }
      s.InverseNormal[i * cols + k] = c / (scale[i] * scale[k]);
    }
  }
  for (long double v : s.Coefficients) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  Refine(rows, cols, x, y, s);
  for (long double v : s.Coefficients) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  return s;
}
