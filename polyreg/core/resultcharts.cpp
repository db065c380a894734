// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/resultcharts.h"

#include <vector>

// Both functions fill arrays that the caller owns and count from index 1, so slot 0 is not
// written.
void ComputeResiduals(const PolyState& state, PointArray& residuals) {
  for (int32_t i = 1; i <= state.PointCount; ++i) residuals[i] = state.TabY[i] - state.TabYc[i];
}

int32_t SampleConfidenceBand(const FitGoodness& fit, const PointArray& curveX,
                             const PointArray& curveY, int32_t samples, PointArray& lower,
                             PointArray& upper) {
  std::vector<long double> row(static_cast<size_t>(fit.Parameters));
  for (int32_t i = 1; i <= samples; ++i) {
    long double power = 1;
    // The row becomes 1, x, x², and so on, one entry per fit parameter: x = 2 with three
    // parameters gives 1, 2, 4.
    for (long double& entry : row) {
      entry = power;
      power *= curveX[i];
    }
    const Statistic halfWidth = MeanConfidenceHalfWidth(fit, row);
    if (!halfWidth) return 0;
    lower[i] = curveY[i] - *halfWidth;
    upper[i] = curveY[i] + *halfWidth;
  }
  return samples;
}
