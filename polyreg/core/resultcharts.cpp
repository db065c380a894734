// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/resultcharts.h"

#include <vector>

#include "polyreg/core/curve.h"

void ComputeResiduals(const PolyState& state, PointArray& residuals) {
  for (int32_t i = 1; i <= state.PointCount; ++i) residuals[i] = state.TabY[i] - state.TabYc[i];
}

int32_t SampleConfidenceBand(const FitGoodness& fit, const PointArray& curveX,
                             const PointArray& curveY, int32_t samples, PointArray& lower,
                             PointArray& upper) {
  std::vector<long double> row(static_cast<size_t>(fit.Parameters));
  for (int32_t i = 1; i <= samples; ++i) {
    long double power = 1;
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

ShownCharts ComputeShownCharts(const PolyState& state, const ShownFit& shown) {
  const PolyFitStatistics& fit = shown.Statistics;
  ShownCharts charts;
  charts.CurveY = state.CurveY;
  charts.ReportCurveBeside = shown.Exact();
  if (shown.Exact()) {
    for (int32_t i = 1; i <= kCurveSampleCount; ++i) {
      charts.CurveY[i] = ExactCurveValue(fit, static_cast<double>(state.CurveX[i]));
    }
  }
  charts.BandSamples = SampleConfidenceBand(fit, state.CurveX, charts.CurveY, kCurveSampleCount,
                                            charts.BandLower, charts.BandUpper);
  // The residuals at the points' own x: the table's x carries fewer
  // digits, which on x far from zero against its spread would put every
  // residual at one x.
  if (shown.Exact()) {
    ExactResiduals(fit, charts.Residuals);
  } else {
    ComputeResiduals(state, charts.Residuals);
  }
  return charts;
}
