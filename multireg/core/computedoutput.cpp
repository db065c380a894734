// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/computedoutput.h"

#include "shared/base/fpcheck.h"
#include "shared/base/nodeviation.h"

double ComputedOutput(const MultiVector& coefficients, const MultiMatrix& x, int32_t inputCount,
                      int32_t j) {
  double yc = coefficients[1];
  for (int32_t i = 1; i <= inputCount; ++i) {
    yc = ToDouble(FAdd(yc, FMul(coefficients[CheckedAdd(i, 1)], x(i, j))));
  }
  return yc;
}

double DeviationPercent(double y, double yc) {
  if (y == 0) return kNoDeviation;
  return ToDouble(FMul(FDiv(FSub(y, yc), y), 100));
}
