// SPDX-License-Identifier: GPL-3.0-or-later
// Predictions as the windows' prediction pages show them: lines about the
// intervals and a table of text cells. Numbers are in the general format with
// the given decimal separator; an undefined value shows as "-".
#pragma once

#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "shared/predict/prediction.h"
#include "shared/present/texttable.h"

// The level, t, s and the residual degrees of freedom the intervals use, and
// the reason when they are missing or have zero width.
std::vector<std::string> PredictionLines(const FitGoodness& fit, char decimalSeparator);

// One row per prediction: the inputs under their names, ŷ, the confidence
// interval of the mean, the prediction interval of a new observation, and
// "da" where an input lies outside the data's span.
TextTable ForwardTable(const std::vector<std::string>& inputNames,
                       const std::vector<ForwardRow>& rows, char decimalSeparator);
