// SPDX-License-Identifier: GPL-3.0-or-later
// What the results window draws beside the points and the curve: the
// residuals of the result table and the confidence band of the fitted mean.
#pragma once

#include <cstdint>

#include "polyreg/core/polystate.h"
#include "polyreg/core/shownfit.h"
#include "shared/fit/leastsquares.h"

// residuals[i] = TabY[i] - TabYc[i], the measured minus the computed y of
// the result table, for i = 1 .. state.PointCount.
void ComputeResiduals(const PolyState& state, PointArray& residuals);

// The confidence band of the fitted mean along the sampled curve:
// lower[i] and upper[i] = curveY[i] -/+ MeanConfidenceHalfWidth at
// curveX[i], for i = 1 .. samples. Returns samples, or 0 (the band left
// empty) where the fit leaves the half-width undefined at any sample.
int32_t SampleConfidenceBand(const FitGoodness& fit, const PointArray& curveX,
                             const PointArray& curveY, int32_t samples, PointArray& lower,
                             PointArray& upper);

// What the results window draws of the fit shown, after a run has sampled
// the report's curve into state.CurveX and state.CurveY and read the
// result table back.
struct ShownCharts {
  // The curve of the fit shown at state.CurveX: the report's, or the exact
  // one.
  PointArray CurveY;
  // The report's curve is drawn beside an exact one.
  bool ReportCurveBeside = false;
  // The confidence band along CurveY; BandSamples is 0 without one.
  PointArray BandLower;
  PointArray BandUpper;
  int32_t BandSamples = 0;
  // At state.XData 1 .. state.PointCount: those of the result table, or of
  // the exact fit.
  PointArray Residuals;
};

ShownCharts ComputeShownCharts(const PolyState& state, const ShownFit& shown);
