// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/resultcharts.h"

#include <vector>

#include "polyreg/core/curve.h"
#include "shared/numbers/exactreal.h"

// Both functions fill arrays that the caller owns and count from index 1, so slot 0 is not
// written.
void ComputeResiduals(const PolyState& state, PointArray& residuals) {
  for (int32_t i = 1; i <= state.PointCount; ++i) residuals[i] = state.TabY[i] - state.TabYc[i];
}

int32_t SampleConfidenceBand(const FitGoodness& fit, const PointArray& curveX,
                             const PointArray& curveY, int32_t samples, PointArray& lower,
                             PointArray& upper) {
  std::vector<mpq_class> row(static_cast<size_t>(fit.Parameters));
  for (int32_t i = 1; i <= samples; ++i) {
    // The powers exactly: rounded, those of x far from zero against its
    // spread (Unix timestamps at degree 4) cancel in the quadratic form
    // into a band of noise.
    const mpq_class x = ExactValue(curveX[i]);
    mpq_class power = 1;
    for (mpq_class& entry : row) {
      entry = power;
      power *= x;
    }
    const Statistic halfWidth = ExactRowConfidenceHalfWidth(fit, row);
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
