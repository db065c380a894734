#include "polyreg/core/fitstatistics.h"

#include <cfloat>

#include "polyreg/core/fitpolynomial.h"

namespace {

// Columns 1, x, .. x^k of the points, the coefficients of row k. The points
// are extended values.
LeastSquaresDesign PolyDesign(const PolyState& state, int32_t k) {
  LeastSquaresDesign d;
  d.rows = state.PointCount;
  d.cols = k + 1;
  d.dataEpsilon = LDBL_EPSILON;
  for (int32_t i = 1; i <= d.rows; ++i) {
    long double power = 1;
    for (int32_t j = 0; j <= k; ++j, power *= state.XData[i]) d.x.push_back(power);
    d.y.push_back(state.YData[i]);
  }
  for (int32_t j = 1; j <= d.cols; ++j) d.b.push_back(state.CoefTable(k, j));
  return d;
}

}  // namespace

PolyFitStatistics ComputeDegreeStatistics(const PolyState& state, int32_t k) {
  PolyFitStatistics stats;
  stats.Degree = k;
  static_cast<FitGoodness&>(stats) = EvaluateFit(PolyDesign(state, k));
  return stats;
}

PolyFitStatistics ComputePolyStatistics(const PolyState& state, int32_t m) {
  return ComputeDegreeStatistics(state, ChooseDegree(state.ResidualSum, m));
}
