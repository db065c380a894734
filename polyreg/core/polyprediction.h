// SPDX-License-Identifier: GPL-3.0-or-later
// Predictions from the polynomial of the last regression run: ŷ at given x
// with its intervals, and x read back from measured y.
#pragma once

#include <cstdint>
#include <vector>

#include "polyreg/core/calibration.h"
#include "polyreg/core/polystate.h"
#include "shared/fit/leastsquares.h"
#include "shared/predict/prediction.h"
#include "shared/predict/predictioninput.h"

// The smallest and the largest x of the points 1 .. PointCount.
InputRange PointRange(const PolyState& state);

// One row per x value (rows of width 1); fit is the reported degree's. The
// powers of x are formed exactly from the digits given.
std::vector<ForwardRow> PredictPolynomial(const FitGoodness& fit, InputRange range,
                                          const ValueRows& xs, const RowProgress& progress = {});

// One reading per y value (rows of width 1), each the mean of `replicates`
// readings.
std::vector<InverseReading> ReadCalibration(const FitGoodness& fit, InputRange range,
                                            const ValueRows& ys, int32_t replicates);
