// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/integerpower.h"

#include "shared/base/fpcheck.h"

long double IntegerPower(long double x, int32_t p) {
  long double r = 1;
  long double s = x;
  while (p != 0) {
    if (p & 1) r = FMul(r, s);
    p >>= 1;
    if (p != 0) s = FMul(s, s);
  }
  return r;
}

double PolynomialAt(const CoefVector& coef, int32_t degree, long double x) {
  double value = ToDouble(coef[1]);
  const int32_t last = CheckedAdd(degree, 1);
  for (int32_t j = 2; j <= last; ++j) {
    value = ToDouble(FAdd(FMul(IntegerPower(x, j - 1), coef[j]), value));
  }
  return value;
}
