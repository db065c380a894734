// SPDX-License-Identifier: GPL-3.0-or-later
// The readings of a calibration curve backwards as the prediction page
// shows them: one row per x found (or one row saying why there is none),
// with the interval of x and what to know about it.
#pragma once

#include <string>
#include <vector>

#include "polyreg/core/calibration.h"
#include "shared/predict/prediction.h"
#include "shared/present/texttable.h"

// "y", "k", "x", the two ends of the interval of x and a remark. An end that
// does not close inside the data's range shows as "< low" or "> high".
TextTable InverseTable(const std::vector<InverseReading>& readings, InputRange range,
                       char decimalSeparator);

// The remark of one solution, or of a reading without one.
std::string InverseRemark(const InverseReading& reading, const InverseSolution* solution,
                          InputRange range, char decimalSeparator);
