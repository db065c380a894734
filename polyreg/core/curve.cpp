#include "polyreg/core/curve.h"

#include "fpcheck.h"
#include "polyreg/core/integerpower.h"

double PolyValue(const PolyState& state, double x) {
  return PolynomialAt(state.Coef, state.PolyDegree, x);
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
