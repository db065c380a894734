// SPDX-License-Identifier: GPL-3.0-or-later
// What the results window draws beside the points and the curve: the
// residuals of the result table and the confidence band of the fitted mean.
#pragma once

#include <cstdint>

#include "leastsquares.h"
#include "polyreg/core/polystate.h"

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
