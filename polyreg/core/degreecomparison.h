// SPDX-License-Identifier: GPL-3.0-or-later
// Every fitted degree side by side, to show whether the reported degree
// follows the noise rather than the data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "polyreg/core/fitstatistics.h"

struct DegreeComparison {
  // Degrees 1 .. m in order.
  std::vector<PolyFitStatistics> Fits;
  // The degree of the report.
  int32_t ReportedDegree = 0;
  // The lowest degree below the reported one that the adjusted R² (highest)
  // or the BIC (lowest) prefers; 0 when neither prefers a lower degree. An
  // exact fit is preferred to any other.
  int32_t SimplerDegree = 0;
  const PolyFitStatistics& Reported() const { return Fits.at(ReportedDegree - 1); }
};

// After FitPolynomial(state, m, ...). Throws nothing for any data the fit
// accepted.
DegreeComparison CompareDegrees(const PolyState& state, int32_t m);

// The one-line hint for a SimplerDegree that is not 0.
std::string SimplerDegreeHint(int32_t degree);
