#include "multireg/core/fitstatistics.h"

#include <cfloat>
#include <cstdint>

namespace {

// Column 0 the constant, column j input j of the working matrix. The data
// are doubles.
LeastSquaresDesign MultiDesign(const MultiState& state) {
  LeastSquaresDesign d;
  d.rows = state.RowCount;
  d.cols = state.InputCount + 1;
  d.dataEpsilon = DBL_EPSILON;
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

std::vector<int32_t> InputParameters(const MultiState& state) {
  std::vector<int32_t> parameters;
  for (int32_t i = 1; i <= state.InputCount; ++i) parameters.push_back(state.InputIndex[i]);
  return parameters;
}

std::vector<std::string> InputNames(const std::vector<int32_t>& parameters) {
  std::vector<std::string> names;
  for (size_t i = 0; i < parameters.size(); ++i) {
    names.push_back("x" + std::to_string(i + 1) + " (parametrul " + std::to_string(parameters[i]) +
                    ")");
  }
  return names;
}
