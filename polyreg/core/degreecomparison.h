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
  // A degree that the exact fits show clearly better than the reported one
  // (ClearlyBetter), 0 when none: the asked degree m when it is, else the
  // best of the others above the reported degree, else the best below it.
  // A higher one is the report's loss of precision; a lower one its rule of
  // the smallest sum of squares, which no added degree raises.
  int32_t BetterDegree = 0;
  const PolyFitStatistics& Reported() const { return Fits.at(ReportedDegree - 1); }
};

// After FitPolynomial(state, m, ...). Throws nothing for any data the fit
// accepted.
DegreeComparison CompareDegrees(const PolyState& state, int32_t m);

// The one-line hint for a SimplerDegree that is not 0.
std::string SimplerDegreeHint(int32_t degree);

// Whether the exact fit better describes the data clearly better than the
// exact fit worse: a BIC lower by kClearBicMargin or more, or, for a higher
// degree, the F-test of its added coefficients with p below kClearFTestLevel
// (an exact fit with degrees of freedom left beats any other).
inline constexpr long double kClearBicMargin = 10;
inline constexpr long double kClearFTestLevel = 0.001L;
bool ClearlyBetter(const PolyFitStatistics& better, const PolyFitStatistics& worse);

// The note for a BetterDegree that is not 0, in one Romanian line with the
// sums of squares (or the BIC) of both degrees; empty when it is 0.
std::string DegreeNote(const DegreeComparison& comparison, char decimalSeparator);
