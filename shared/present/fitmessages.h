// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that both windows and regfit show beside the statistics.
#pragma once

#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"

// The agreement of the report's coefficients with the exact solution, and,
// when digits are lost, the warning that names the worst coefficient, with
// advice that fits the cause. Empty without an exact solution.
std::string PrecisionText(const FitPrecision& precision);
// Why the warning fires, as a clause: the worst coefficient and its correct
// digits, or the report's sum of squares above the least one when every
// coefficient keeps its digits. Empty when no digits are lost.
std::string PrecisionReason(const FitPrecision& precision);
// The warning alone, short enough for the line under the report; empty
// when no digits are lost.
std::string ShortPrecisionWarning(const FitPrecision& precision);

// The inputs whose variance inflation factor exceeds the limit, named as
// given ("x2 (parametrul 5)"); empty when there are none.
std::string CollinearityText(const std::vector<Statistic>& factors,
                             const std::vector<std::string>& inputNames);

// Shown for an exact fit.
inline constexpr const char* kExactFitText = "Potrivire exacta: toate reziduurile sunt exact 0.";
