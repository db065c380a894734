// SPDX-License-Identifier: GPL-3.0-or-later
// Whole powers and polynomial values, in the one order of operations that
// the result table and the sampled curve share.
#pragma once

#include "polyreg/core/polystate.h"

// x to the power p (p >= 0) by the bits of p from the lowest, in extended
// precision: x^3 = x * x^2, x^5 = x * (x^2)^2, x^6 = x^2 * (x^2)^2.
long double IntegerPower(long double x, int32_t p);

// coef[1] + coef[2] * x + ... + coef[degree + 1] * x^degree, added in
// increasing order; each product is extended, the running sum is rounded to
// a double after every addition.
double PolynomialAt(const CoefVector& coef, int32_t degree, long double x);
