// A numerically stable least-squares solution: Householder QR of the design
// matrix, whose columns are first scaled to unit length, so that the
// conditioning of the problem is not squared as in the normal equations.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct QrSolution {
  // The coefficients, in design column order.
  std::vector<long double> Coefficients;
  // (X'X)^-1 as R^-1 R^-T, cols x cols row after row: the coefficients'
  // covariance matrix divided by the residual variance.
  std::vector<long double> InverseNormal;
};

// x holds rows x cols design values row after row. Absent when a column is
// zero, not finite, or depends on the others to within the rounding of the
// factorisation, or when there are fewer rows than columns.
std::optional<QrSolution> SolveByQr(int32_t rows, int32_t cols, const std::vector<long double>& x,
                                    const std::vector<long double>& y);
