// SPDX-License-Identifier: GPL-3.0-or-later
// Predictions from the multiple regression of the last computation: ŷ with
// its intervals for rows of values of the selected inputs, in their order.
#pragma once

#include <vector>

#include "multireg/core/multistate.h"
#include "shared/fit/leastsquares.h"
#include "shared/predict/prediction.h"
#include "shared/predict/predictioninput.h"

// The span of each selected input over the determinations 1 .. RowCount.
std::vector<InputRange> InputRanges(const MultiState& state);

// rows holds InputCount values a row. The fit's exact model is made once
// and serves every row.
std::vector<ForwardRow> PredictMultiple(const FitGoodness& fit, const MultiState& state,
                                        const ValueRows& rows, const RowProgress& progress = {});
