// SPDX-License-Identifier: GPL-3.0-or-later
// Extended values as exact rationals and back: for sums and polynomial
// values whose terms cancel, which extended arithmetic would lose.
#pragma once

#include <gmpxx.h>

#include <vector>

// The exact value of a finite extended number.
mpq_class ExactValue(long double v);

// The extended number nearest to an exact value (ties away from zero);
// beyond the extended range, the infinity of its sign.
long double RoundToLongDouble(const mpq_class& v);

// c0 + c1·x + ... evaluated without rounding.
mpq_class ExactPolynomialValue(const std::vector<long double>& c, long double x);
