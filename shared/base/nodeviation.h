// SPDX-License-Identifier: GPL-3.0-or-later
// The deviation in percent of a measured value of 0 is no number: both
// programs fit such a reading, keep a NaN for its deviation, and write and
// show this text in its place. The polyreg result table reads it back.
#pragma once

#include <limits>

inline constexpr const char* kNoDeviationText = "-";

inline constexpr double kNoDeviation = std::numeric_limits<double>::quiet_NaN();
