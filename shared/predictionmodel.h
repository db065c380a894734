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

#include "leastsquares.h"

struct ExactModel {
  std::vector<mpq_class> Coefficients;
  // a_j = WholeCoefficients[j] / CoefficientDenominator.
  std::vector<mpz_class> WholeCoefficients;
  mpz_class CoefficientDenominator = 1;
  // The exact solution, whose (X'X)^-1 the quadratic forms use; absent
  // where the fit has none (a design that is not of full rank).
  std::shared_ptr<const ExactLeastSquares> Solution;
  size_t Parameters() const { return Coefficients.size(); }
  bool HasInverseNormal() const { return Solution != nullptr; }
};

ExactModel ModelOf(const FitGoodness& fit);

// The values of a row as whole numbers over one denominator.
struct WholeRow {
  std::vector<mpz_class> Values;
  mpz_class Denominator = 1;
};
WholeRow WholeRowOf(const std::vector<mpq_class>& row);

// Σ a_j row_j, exactly, rounded once to extended; a row shorter than the
// model uses its first coefficients.
long double RoundedFittedValue(const ExactModel& model, const std::vector<mpq_class>& row);

// row' (X'X)^-1 row, exactly; 0 for a model without (X'X)^-1 or a row of
// another length.
mpq_class ExactQuadraticForm(const ExactModel& model, const std::vector<mpq_class>& row);

// (1, x, x², .., x^degree), exactly.
std::vector<mpq_class> ExactPowers(const mpq_class& x, int32_t degree);
