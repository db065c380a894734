// The texts that both windows and regfit show beside the statistics.
#pragma once

#include <string>
#include <vector>

#include "leastsquares.h"

// The agreement of the report's coefficients with the stable solution, and,
// when digits are lost, the warning with its advice. Empty without a stable
// solution.
std::string PrecisionText(const FitPrecision& precision);

// The inputs whose variance inflation factor exceeds the limit, named as
// given ("x2 (parametrul 5)"); empty when there are none.
std::string CollinearityText(const std::vector<Statistic>& factors,
                             const std::vector<std::string>& inputNames);

// Shown for an exact fit.
inline constexpr const char* kExactFitText =
    "Potrivire exacta: reziduurile sunt doar erori de rotunjire si sunt luate egale cu 0.";
