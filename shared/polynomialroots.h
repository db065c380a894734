// SPDX-License-Identifier: GPL-3.0-or-later
// The real roots of a polynomial inside a closed interval, for the small
// degrees of the fits (and the squared bands built from them).
#pragma once

#include <gmpxx.h>

#include <vector>

// c0 + c1·x + c2·x² + ... at x, evaluated exactly and rounded once.
long double EvaluatePolynomial(const std::vector<long double>& c, long double x);

// The same with exact coefficients, not rounded.
mpq_class ExactPolynomialValue(const std::vector<mpq_class>& c, long double x);

// The coefficients of the derivative.
std::vector<long double> Derivative(const std::vector<long double>& c);
std::vector<mpq_class> Derivative(const std::vector<mpq_class>& c);

// Every x in [low, high] where the polynomial changes sign or is exactly 0,
// in increasing order, each once. The roots of the derivative split the
// interval into pieces on which the polynomial is monotone; each piece holds
// at most one root, found by bisection to the last bit on the exact signs of
// the polynomial's values. A root where the polynomial only touches 0
// without changing sign is found when it is exactly 0 there. A polynomial
// that is 0 everywhere has no roots listed.
std::vector<long double> RootsInRange(const std::vector<mpq_class>& c, long double low,
                                      long double high);
std::vector<long double> RootsInRange(const std::vector<long double>& c, long double low,
                                      long double high);
