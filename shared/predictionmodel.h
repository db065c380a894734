// SPDX-License-Identifier: GPL-3.0-or-later
// What the predictions take from a fit, as exact rationals: the exact
// solution's coefficients a0, a1, ... and (X'X)^-1, from which polynomial
// values and quadratic forms are formed without rounding.
#pragma once

#include <gmpxx.h>

#include <vector>

#include "leastsquares.h"

struct ExactModel {
  std::vector<mpq_class> Coefficients;
  // p x p, row after row; empty where the fit has none (a design that is
  // not of full rank).
  std::vector<mpq_class> InverseNormal;
  size_t Parameters() const { return Coefficients.size(); }
  bool HasInverseNormal() const { return !InverseNormal.empty(); }
};

ExactModel ModelOf(const FitGoodness& fit);

// Σ a_j row_j, exactly.
mpq_class ExactFittedValue(const ExactModel& model, const std::vector<long double>& row);

// row' (X'X)^-1 row, exactly; 0 for a model without (X'X)^-1.
mpq_class ExactQuadraticForm(const ExactModel& model, const std::vector<long double>& row);
