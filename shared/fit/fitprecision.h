// SPDX-License-Identifier: GPL-3.0-or-later
// How far the report's coefficients can be trusted: each against the exact
// solution of the same problem, the report's sum of squares against the
// least one, and what makes the digits go.
#pragma once

#include <vector>

#include "shared/fit/exactleastsquares.h"
#include "shared/fit/leastsquares.h"

// For a design of full rank; factors are the variance inflation factors of
// design columns 1 .. cols - 1. Of d only the counts, the report's
// coefficients and the polynomial mark are read: the values are exact's.
FitPrecision ComparePrecision(const LeastSquaresDesign& d, const ExactLeastSquares& exact,
                              const std::vector<Statistic>& factors);
