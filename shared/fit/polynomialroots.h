// SPDX-License-Identifier: GPL-3.0-or-later
// The real roots of a polynomial with exact coefficients inside a closed
// interval of extended values, for the small degrees of the fits (and the
// squared bands built from them). The polynomial is scaled once to whole
// coefficients; every sign is then decided exactly by a whole-number Horner
// sum at the extended value tried (a whole number times a power of 2), and
// each root is refined by Newton steps inside a bracket that only shrinks,
// to adjacent extended values.
#pragma once

#include <gmpxx.h>

#include <vector>

// Rationals as whole numbers over one denominator: v_j = Numerators[j] /
// Denominator, the least common multiple of the denominators. Sums of
// products of them need no reduction of fractions.
struct WholeValues {
  std::vector<mpz_class> Numerators;
  mpz_class Denominator = 1;
};
WholeValues WholeValuesOf(const std::vector<mpq_class>& values);

// c0 + c1·x + c2·x² + ... with whole coefficients, highest nonzero last.
using WholePolynomial = std::vector<mpz_class>;

// A positive multiple of c with whole coefficients (c times the least
// common multiple of its denominators), without zero highest coefficients.
WholePolynomial WholeMultiple(const std::vector<mpq_class>& c);

// The sign of the polynomial's value at x, exactly.
int SignAt(const WholePolynomial& c, long double x);

// Every x in [low, high] where the polynomial changes sign, or is exactly 0
// at an extended value, in increasing order, each once: its extended value
// nearest to the root (one of the two around it). The roots of the
// derivative split the interval into pieces on which the polynomial is
// monotone, each holding at most one. A root where the polynomial only
// touches 0 between two extended values is not listed; nor are any for a
// polynomial that is 0 everywhere.
std::vector<long double> SignChangesInRange(const WholePolynomial& c, long double low,
                                            long double high);

struct PolynomialRoot {
  long double X = 0;
  // The derivative is 0 there too: the curve only touches 0, or passes it
  // with a zero slope.
  bool Multiple = false;
};

// Every distinct x in [low, high] where the polynomial is 0, touching roots
// included, in increasing order. Multiple roots are found as the roots of
// gcd(c, c'), which almost every polynomial shows to be a constant at the
// cost of a few machine-word remainders.
std::vector<PolynomialRoot> RootsInRange(const WholePolynomial& c, long double low,
                                         long double high);
