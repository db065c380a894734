#include "multireg/core/fitstatistics.h"

#include <cstdint>

namespace {

// Column 0 the constant, column j input j of the working matrix.
LeastSquaresDesign MultiDesign(const MultiState& state) {
  LeastSquaresDesign d;
  d.rows = state.RowCount;
  d.cols = state.InputCount + 1;
  for (int32_t i = 1; i <= d.rows; ++i) {
    d.x.push_back(1);
    for (int32_t j = 1; j <= state.InputCount; ++j) d.x.push_back(state.WorkMatrix(j, i));
    d.y.push_back(state.OutputColumn[i]);
  }
  for (int32_t j = 1; j <= d.cols; ++j) d.b.push_back(state.Coefficients[j]);
  return d;
}

}  // namespace

MultiFitStatistics ComputeMultiStatistics(const MultiState& state) {
  return EvaluateFit(MultiDesign(state));
}
