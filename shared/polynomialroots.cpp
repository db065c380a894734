// SPDX-License-Identifier: GPL-3.0-or-later
#include "polynomialroots.h"

#include "exactreal.h"

namespace {

using Exact = std::vector<mpq_class>;

// Without the zero coefficients of the highest powers.
Exact Trimmed(Exact c) {
  while (!c.empty() && sgn(c.back()) == 0) c.pop_back();
  return c;
}

int SignAt(const Exact& c, long double x) {
  return sgn(ExactPolynomialValue(c, x));
}

// The one root of a polynomial that is monotone on [a, b] with values of
// opposite signs at the ends: halved until the midpoint is one of the ends.
long double Bisect(const Exact& c, long double a, long double b) {
  const int signA = SignAt(c, a);
  for (;;) {
    const long double mid = a + (b - a) / 2;
    if (mid <= a || mid >= b) break;
    const int signMid = SignAt(c, mid);
    if (signMid == 0) return mid;
    if (signMid == signA) {
      a = mid;
    } else {
      b = mid;
    }
  }
  return abs(ExactPolynomialValue(c, a)) <= abs(ExactPolynomialValue(c, b)) ? a : b;
}

void AddOnce(std::vector<long double>& roots, long double x) {
  if (roots.empty() || roots.back() != x) roots.push_back(x);
}

Exact ToExact(const std::vector<long double>& c) {
  Exact exact;
  for (long double v : c) exact.push_back(ExactValue(v));
  return exact;
}

}  // namespace

mpq_class ExactPolynomialValue(const std::vector<mpq_class>& c, long double x) {
  const mpq_class exactX = ExactValue(x);
  mpq_class value = 0;
  for (auto it = c.rbegin(); it != c.rend(); ++it) value = value * exactX + *it;
  return value;
}

long double EvaluatePolynomial(const std::vector<long double>& c, long double x) {
  return RoundToLongDouble(ExactPolynomialValue(ToExact(c), x));
}

std::vector<long double> Derivative(const std::vector<long double>& c) {
  std::vector<long double> d;
  for (size_t j = 1; j < c.size(); ++j) d.push_back(static_cast<long double>(j) * c[j]);
  return d;
}

std::vector<mpq_class> Derivative(const std::vector<mpq_class>& c) {
  std::vector<mpq_class> d;
  for (size_t j = 1; j < c.size(); ++j) d.push_back(c[j] * static_cast<unsigned long>(j));
  return d;
}

std::vector<long double> RootsInRange(const std::vector<mpq_class>& coefficients, long double low,
                                      long double high) {
  const Exact c = Trimmed(coefficients);
  std::vector<long double> roots;
  if (c.size() <= 1 || !(low <= high)) return roots;
  std::vector<long double> ends = {low};
  for (long double turn : RootsInRange(Derivative(c), low, high)) {
    if (turn > ends.back() && turn < high) ends.push_back(turn);
  }
  ends.push_back(high);
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const long double a = ends[i];
    const long double b = ends[i + 1];
    const int signA = SignAt(c, a);
    const int signB = SignAt(c, b);
    if (signA == 0) AddOnce(roots, a);
    if (signA != 0 && signB != 0 && signA != signB) AddOnce(roots, Bisect(c, a, b));
    if (signB == 0) AddOnce(roots, b);
  }
  return roots;
}

std::vector<long double> RootsInRange(const std::vector<long double>& c, long double low,
                                      long double high) {
  return RootsInRange(ToExact(c), low, high);
}
