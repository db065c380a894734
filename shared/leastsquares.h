// Goodness of a least-squares fit, computed in extended precision beside the
// programs' own reports (which it leaves unchanged). The coefficient errors
// come from a Householder factorisation of the design matrix rather than
// from the normal matrix, so the conditioning is not squared.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// rows x cols design values row after row, column 0 the constant term; the
// observed values and the fitted coefficients.
struct LeastSquaresDesign {
  int32_t rows = 0;
  int32_t cols = 0;
  std::vector<long double> x;
  std::vector<long double> y;
  std::vector<long double> b;
  long double At(int32_t i, int32_t j) const { return x[i * cols + j]; }
};

// A statistic that the data leave undefined (no degrees of freedom left, all
// observed values equal, a rank-deficient design) is absent.
struct FitGoodness {
  std::optional<long double> RSquared;
  std::optional<long double> AdjustedRSquared;
  // The residual standard error, with rows - cols degrees of freedom.
  std::optional<long double> StandardError;
  // Of the coefficients in design column order.
  std::vector<std::optional<long double>> CoefficientErrors;
};

// Throws nothing: undefined values are left absent.
FitGoodness EvaluateFit(const LeastSquaresDesign& d);
