// SPDX-License-Identifier: GPL-3.0-or-later
// What the predictions take from a fit, as exact rationals: the exact
// solution's coefficients a0, a1, ... and its (X'X)^-1, from which fitted
// values and quadratic forms are formed without rounding. Made once for a
// fit and used for every row asked for: the coefficients are kept as whole
// numbers over one denominator, so that a row costs whole-number products
// and one rounding, with no reduction of fractions.
#pragma once

#include <gmpxx.h>

#include <memory>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "shared/fit/polynomialroots.h"

struct ExactModel {
  std::vector<mpq_class> Coefficients;
  // The same as whole numbers over one denominator.
  WholeValues Whole;
  // The exact solution; absent where the fit has none (a design that is
  // not of full rank).
  std::shared_ptr<const ExactLeastSquares> Solution;
  // Its (X'X)^-1, p x p row after row, as whole numbers over one
  // denominator; empty without a solution.
  WholeValues InverseNormal;
  size_t Parameters() const { return Coefficients.size(); }
  bool HasInverseNormal() const { return Solution != nullptr; }
};

ExactModel ModelOf(const FitGoodness& fit);

// Σ a_j row_j, exactly, rounded once to extended; a row shorter than the
// model uses its first coefficients.
long double RoundedFittedValue(const ExactModel& model, const std::vector<mpq_class>& row);

// row' (X'X)^-1 row, exactly, rounded once to extended; 0 for a model
// without (X'X)^-1 or a row of another length.
long double RoundedQuadraticForm(const ExactModel& model, const std::vector<mpq_class>& row);

// (1, x, x², .., x^degree), exactly.
std::vector<mpq_class> ExactPowers(const mpq_class& x, int32_t degree);
