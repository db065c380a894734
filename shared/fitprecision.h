// How far a fit can be trusted: the report's coefficients against a stable
// solution of the same problem, and the collinearity of the inputs.
#pragma once

#include <vector>

#include "leastsquares.h"

// The significant digits in which d.b agrees with the stable coefficients,
// for the worst coefficient. A coefficient whose terms stay below a
// millionth of the fitted values is compared at that size rather than at
// its own, so that a coefficient which is zero up to rounding does not
// count as lost. Without stable coefficients only the report's are kept.
FitPrecision ComparePrecision(const LeastSquaresDesign& d, const std::vector<long double>& stable);

// VIF_j = 1 / (1 - R_j²) of design columns 1 .. cols - 1 (column 0 the
// constant), as [(X'X)^-1]_jj times the column's sum of squares about its
// mean. Absent for every column without (X'X)^-1.
std::vector<Statistic> VarianceInflationFactors(const LeastSquaresDesign& d,
                                                const std::vector<long double>& inverseNormal);
