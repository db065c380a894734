// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/normalsystem.h"

#include "shared/base/fpcheck.h"

namespace {

double SumOfInput(const MultiMatrix& x, int32_t i, int32_t rowCount) {
  double sum = 0;
  for (int32_t j = 1; j <= rowCount; ++j) sum = ToDouble(FAdd(sum, x(i, j)));
  return sum;
}

double SumOfProducts(const MultiMatrix& x, int32_t i, int32_t l, int32_t rowCount) {
  double sum = 0;
  for (int32_t j = 1; j <= rowCount; ++j) sum = ToDouble(FAdd(sum, FMul(x(i, j), x(l, j))));
  return sum;
}

double SumOfOutput(const MultiVector& y, int32_t rowCount) {
  double sum = 0;
  for (int32_t j = 1; j <= rowCount; ++j) sum = ToDouble(FAdd(sum, y[j]));
  return sum;
}

double SumOfOutputTimesInput(const MultiMatrix& x, const MultiVector& y, int32_t i,
                             int32_t rowCount) {
  double sum = 0;
  for (int32_t j = 1; j <= rowCount; ++j) sum = ToDouble(FAdd(sum, FMul(y[j], x(i, j))));
  return sum;
}

}  // namespace

void BuildNormalSystem(const MultiMatrix& x, const MultiVector& y, int32_t inputCount,
                       int32_t rowCount, MultiMatrix& A, MultiVector& b) {
  MultiVector sx;
  for (int32_t i = 1; i <= inputCount; ++i) sx[i] = SumOfInput(x, i, rowCount);
  MultiMatrix sxx;
  for (int32_t i = 1; i <= inputCount; ++i) {
    for (int32_t l = i; l <= inputCount; ++l) sxx(i, l) = SumOfProducts(x, i, l, rowCount);
  }
  const double sy = SumOfOutput(y, rowCount);
  MultiVector sxy;
  for (int32_t i = 1; i <= inputCount; ++i) sxy[i] = SumOfOutputTimesInput(x, y, i, rowCount);

  A(1, 1) = rowCount;
  b[1] = sy;
  for (int32_t i = 1; i <= inputCount; ++i) {
    const int32_t ri = CheckedAdd(i, 1);
    A(1, ri) = sx[i];
    A(ri, 1) = sx[i];
    b[ri] = sxy[i];
    for (int32_t l = i; l <= inputCount; ++l) {
      const int32_t rl = CheckedAdd(l, 1);
      A(ri, rl) = sxx(i, l);
      A(rl, ri) = sxx(i, l);
    }
  }
}
