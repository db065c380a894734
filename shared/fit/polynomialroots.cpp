// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/fit/polynomialroots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// x = Mantissa · 2^Exponent, the mantissa odd (or 0).
struct Dyadic {
  mpz_class Mantissa;
  long Exponent = 0;
};

Dyadic DyadicOf(long double x) {
  Dyadic d;
  if (x == 0) return d;
  int exponent = 0;
  const long double fraction = std::frexp(x, &exponent);  // |fraction| in [0.5, 1)
  d.Mantissa = static_cast<unsigned long>(std::ldexp(std::fabs(fraction), 64));
  const mp_bitcnt_t zeros = mpz_scan1(d.Mantissa.get_mpz_t(), 0);
  d.Mantissa >>= zeros;
  d.Exponent = exponent - 64 + static_cast<long>(zeros);
  if (x < 0) d.Mantissa = -d.Mantissa;
  return d;
}

// c(x) times 2^(k·n) for x = m·2^-k (n the degree), or c(x) itself for a
// whole x: a whole number of the sign of c(x).
mpz_class ScaledValue(const WholePolynomial& c, const Dyadic& x) {
  mpz_class value = c.back();
  const size_t n = c.size() - 1;
  if (x.Exponent >= 0) {
    const mpz_class whole = x.Mantissa << static_cast<mp_bitcnt_t>(x.Exponent);
    for (size_t j = n; j-- > 0;) {
      value *= whole;
      value += c[j];
    }
    return value;
  }
  const auto k = static_cast<mp_bitcnt_t>(-x.Exponent);
  mpz_class term;
  for (size_t j = n; j-- > 0;) {
    value *= x.Mantissa;
    mpz_mul_2exp(term.get_mpz_t(), c[j].get_mpz_t(), k * (n - j));
    value += term;
  }
  return value;
}

WholePolynomial DerivativeOf(const WholePolynomial& c) {
  WholePolynomial d;
  for (size_t j = 1; j < c.size(); ++j) d.push_back(c[j] * static_cast<unsigned long>(j));
  return d;
}

// c(x) / c'(x) from their scaled values at x.
long double NewtonStep(const mpz_class& value, const mpz_class& slope, const Dyadic& x) {
  long valueExponent = 0;
  long slopeExponent = 0;
  const double v = mpz_get_d_2exp(&valueExponent, value.get_mpz_t());
  const double s = mpz_get_d_2exp(&slopeExponent, slope.get_mpz_t());
  const long shift = valueExponent - slopeExponent + std::min(x.Exponent, 0L);
  return std::ldexp(static_cast<long double>(v) / s, static_cast<int>(shift));
}

// log2 |c(x)|, for the choice between the two values around a root.
long double Log2Size(const WholePolynomial& c, long double x) {
  const Dyadic d = DyadicOf(x);
  const mpz_class value = ScaledValue(c, d);
  if (sgn(value) == 0) return -std::numeric_limits<long double>::infinity();
  long exponent = 0;
  const double v = mpz_get_d_2exp(&exponent, value.get_mpz_t());
  const long scale = std::min(d.Exponent, 0L) * static_cast<long>(c.size() - 1);
  return static_cast<long double>(exponent + scale) + std::log2(std::fabs(v));
}

// The root of c in (a, b), where c is monotone with the sign signA at a and
// the other sign at b: Newton steps from inside the bracket, which every
// value shrinks; a bisection wherever a step leaves it or does not halve.
long double Refine(const WholePolynomial& c, const WholePolynomial& slope, long double a,
                   long double b, int signA) {
  long double x = a + (b - a) / 2;
  long double lastStep = b - a;
  for (;;) {
    if (!(x > a && x < b)) x = a + (b - a) / 2;
    if (!(x > a && x < b)) break;  // a and b are neighbours
    const Dyadic d = DyadicOf(x);
    const mpz_class value = ScaledValue(c, d);
    const int sign = sgn(value);
    if (sign == 0) return x;
    const bool rootAbove = sign == signA;
    (rootAbove ? a : b) = x;
    const mpz_class derivative = ScaledValue(slope, d);
    long double step = sgn(derivative) == 0 ? std::numeric_limits<long double>::infinity()
                                            : NewtonStep(value, derivative, d);
    long double next = x - step;
    // A step under one unit: the neighbour on the root's side.
    if (next == x) next = std::nextafter(x, rootAbove ? b : a);
    if (!(next > a && next < b) || std::fabs(step) > lastStep / 2) {
      next = a + (b - a) / 2;
      step = (b - a) / 2;
    }
    lastStep = std::fabs(step);
    x = next;
  }
  return Log2Size(c, a) <= Log2Size(c, b) ? a : b;
}

void AddOnce(std::vector<long double>& roots, long double x) {
  if (roots.empty() || roots.back() != x) roots.push_back(x);
}

// Primes below 2^31, so that products of residues fit in 64 bits.
constexpr uint64_t kPrimes[] = {2147483647, 2147483629, 2147483587};

using Residues = std::vector<uint64_t>;

uint64_t PowerModulo(uint64_t base, uint64_t exponent, uint64_t p) {
  uint64_t result = 1;
  for (; exponent > 0; exponent >>= 1, base = base * base % p) {
    if (exponent & 1) result = result * base % p;
  }
  return result;
}

void TrimResidues(Residues& r) {
  while (!r.empty() && r.back() == 0) r.pop_back();
}

// a mod b over the integers modulo p, b without a zero highest coefficient.
void ReduceModulo(Residues& a, const Residues& b, uint64_t p) {
  const uint64_t inverse = PowerModulo(b.back(), p - 2, p);
  while (a.size() >= b.size()) {
    const uint64_t factor = a.back() * inverse % p;
    const size_t shift = a.size() - b.size();
    for (size_t j = 0; j < b.size(); ++j) {
      a[shift + j] = (a[shift + j] + p - factor * b[j] % p) % p;
    }
    TrimResidues(a);
  }
}

// Whether gcd(c, c') is a constant modulo p, which proves it a constant over
// the rationals when p does not divide the highest coefficient.
bool CoprimeModulo(const WholePolynomial& c, uint64_t p) {
  Residues a, b;
  for (size_t j = 0; j < c.size(); ++j) {
    a.push_back(mpz_fdiv_ui(c[j].get_mpz_t(), p));
    if (j > 0) b.push_back(a.back() * j % p);
  }
  TrimResidues(b);
  while (!b.empty()) {
    ReduceModulo(a, b, p);
    std::swap(a, b);
  }
  return a.size() == 1;
}

using Rational = std::vector<mpq_class>;

Rational RationalOf(const WholePolynomial& c) {
  return Rational(c.begin(), c.end());
}

void TrimRational(Rational& c) {
  while (!c.empty() && sgn(c.back()) == 0) c.pop_back();
}

// a = quotient · b + remainder; a is left holding the remainder.
Rational DivideRational(Rational& a, const Rational& b) {
  Rational quotient(a.size() >= b.size() ? a.size() - b.size() + 1 : 0);
  while (a.size() >= b.size()) {
    const mpq_class factor = a.back() / b.back();
    const size_t shift = a.size() - b.size();
    quotient[shift] = factor;
    for (size_t j = 0; j < b.size(); ++j) a[shift + j] -= factor * b[j];
    a.pop_back();
    TrimRational(a);
  }
  return quotient;
}

// gcd(c, c') by Euclid's remainders in rationals.
WholePolynomial CommonFactorWithDerivative(const WholePolynomial& c) {
  if (c.size() <= 2) return {1};
  for (uint64_t p : kPrimes) {
    if (mpz_fdiv_ui(c.back().get_mpz_t(), p) != 0 && CoprimeModulo(c, p)) return {1};
  }
  Rational a = RationalOf(c);
  Rational b = RationalOf(DerivativeOf(c));
  while (!b.empty()) {
    DivideRational(a, b);
    std::swap(a, b);
  }
  return WholeValuesOf(a).Numerators;
}

}  // namespace

WholeValues WholeValuesOf(const std::vector<mpq_class>& values) {
  WholeValues whole;
  for (const mpq_class& v : values) {
    if (v.get_den() != 1) {
      mpz_lcm(whole.Denominator.get_mpz_t(), whole.Denominator.get_mpz_t(), v.get_den_mpz_t());
    }
  }
  for (const mpq_class& v : values) {
    mpz_class n;
    mpz_divexact(n.get_mpz_t(), whole.Denominator.get_mpz_t(), v.get_den_mpz_t());
    n *= v.get_num();
    whole.Numerators.push_back(n);
  }
  return whole;
}

WholePolynomial WholeMultiple(const std::vector<mpq_class>& c) {
  WholePolynomial whole = WholeValuesOf(c).Numerators;
  while (!whole.empty() && sgn(whole.back()) == 0) whole.pop_back();
  return whole;
}

int SignAt(const WholePolynomial& c, long double x) {
  if (c.empty()) return 0;
  return sgn(ScaledValue(c, DyadicOf(x)));
}

std::vector<long double> SignChangesInRange(const WholePolynomial& c, long double low,
                                            long double high) {
  std::vector<long double> roots;
  if (c.size() <= 1 || !(low <= high)) return roots;
  const WholePolynomial slope = DerivativeOf(c);
  std::vector<long double> ends = {low};
  for (long double turn : SignChangesInRange(slope, low, high)) {
    if (turn > ends.back() && turn < high) ends.push_back(turn);
  }
  ends.push_back(high);
  std::vector<int> signs;
  signs.reserve(ends.size());
  for (long double end : ends) signs.push_back(SignAt(c, end));
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    if (signs[i] == 0) {
      AddOnce(roots, ends[i]);
    } else if (signs[i + 1] != 0 && signs[i] != signs[i + 1]) {
      AddOnce(roots, Refine(c, slope, ends[i], ends[i + 1], signs[i]));
    }
  }
  if (signs.back() == 0) AddOnce(roots, high);
  return roots;
}

std::vector<PolynomialRoot> RootsInRange(const WholePolynomial& c, long double low,
                                         long double high) {
  std::vector<PolynomialRoot> roots;
  const WholePolynomial common = CommonFactorWithDerivative(c);
  if (common.size() <= 1) {
    for (long double x : SignChangesInRange(c, low, high)) roots.push_back({x, false});
    return roots;
  }
  // Every root of c once, each where the square-free part changes sign.
  Rational rest = RationalOf(c);
  const WholePolynomial squareFree = WholeMultiple(DivideRational(rest, RationalOf(common)));
  const std::vector<PolynomialRoot> multiple = RootsInRange(common, low, high);
  for (long double x : SignChangesInRange(squareFree, low, high)) {
    const bool isMultiple = std::any_of(multiple.begin(), multiple.end(), [x](const auto& m) {
      return m.X == x || std::nextafter(m.X, x) == x;
    });
    roots.push_back({x, isMultiple});
  }
  return roots;
}
