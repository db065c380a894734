#include "polyreg/core/fitstatistics.h"

#include "polyreg/core/fitpolynomial.h"

namespace {

// Columns 1, x, .. x^g of the points, the coefficients of row g.
LeastSquaresDesign PolyDesign(const PolyState& state, int32_t g) {
  LeastSquaresDesign d;
  d.rows = state.PointCount;
  d.cols = g + 1;
  for (int32_t i = 1; i <= d.rows; ++i) {
    long double power = 1;
    for (int32_t j = 0; j <= g; ++j, power *= state.XData[i]) d.x.push_back(power);
    d.y.push_back(state.YData[i]);
  }
  for (int32_t j = 1; j <= d.cols; ++j) d.b.push_back(state.CoefTable(g, j));
  return d;
}

}  // namespace

PolyFitStatistics ComputePolyStatistics(const PolyState& state, int32_t m) {
  PolyFitStatistics stats;
  stats.Degree = ChooseDegree(state.ResidualSum, m);
  static_cast<FitGoodness&>(stats) = EvaluateFit(PolyDesign(state, stats.Degree));
  return stats;
}
