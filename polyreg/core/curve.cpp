// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/curve.h"

#include <algorithm>

#include "polyreg/core/integerpower.h"
#include "shared/base/fpcheck.h"

double PolyValue(const PolyState& state, double x) {
  return PolynomialAt(state.Coef, state.PolyDegree, x);
}

CurveSpan CurveSpanOf(const PointArray& x, int32_t count) {
  long double smallest = x[1];
  long double largest = x[1];
  for (int32_t i = 2; i <= count; ++i) {
    smallest = std::min(smallest, x[i]);
    largest = std::max(largest, x[i]);
  }
  if (x[1] > x[count]) return {largest, smallest};
  return {smallest, largest};
}

void SampleCurve(long double first, long double last, int32_t count,
                 const std::function<double(double)>& f, PointArray& sampleX, PointArray& sampleY) {
  for (int32_t i = 1; i <= count; ++i) {
    const long double span = FSub(last, first);
    const long double steps = CheckedSub(i, 1);
    const long double xi = FAdd(FDiv(FMul(steps, span), CheckedSub(count, 1)), first);
    sampleX[i] = xi;
    sampleY[i] = f(ToDouble(xi));
  }
}
