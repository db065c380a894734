// SPDX-License-Identifier: GPL-3.0-or-later
// The fitted model evaluated at one determination.
#pragma once

#include <cstdint>

#include "multireg/core/multistate.h"

// Yc(j) = a0 + a1 x1(j) + .. + ap xp(j), formed from a0 by adding the terms
// in input order; each product is extended, each partial sum rounded to
// double. coefficients[1] is a0, coefficients[i + 1] is a_i.
double ComputedOutput(const MultiVector& coefficients, const MultiMatrix& x, int32_t inputCount,
                      int32_t j);

// (y - yc) / y * 100 in extended precision, rounded to double; for a
// measured output of zero, which has no deviation relative to it, a NaN.
double DeviationPercent(double y, double yc);
