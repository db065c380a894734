// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the polynomial fits: result values beside the report,
// which they leave unchanged, computed exactly from the points as the file
// writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "polyreg/core/polystate.h"
#include "shared/fit/leastsquares.h"

struct PolyFitStatistics : FitGoodness {
  int32_t Degree = 0;  // the k of the fit described
};

// Why degree k cannot be estimated from the points (fewer points, or fewer
// distinct x, than coefficients), in one Romanian line; nothing when it can.
std::optional<std::string> DegreeProblem(const PolyState& state, int32_t k);

// Columns 1, x, .. x^k of points 1 .. PointCount, as the report used them
// and exactly as the file writes them, with the report's k + 1
// coefficients; any degree k.
LeastSquaresDesign PolynomialDesign(const PolyState& state, int32_t k,
                                    const std::vector<long double>& reportCoefficients);

// The statistics of the degree-k fit that FitPolynomial left in row k of
// state.CoefTable, for the points 1 .. PointCount, k = 1 .. 5. Throws
// nothing for any data the fit accepted.
PolyFitStatistics ComputeDegreeStatistics(const PolyState& state, int32_t k);

// Those of the degree that FitPolynomial(state, m, ...) reported.
PolyFitStatistics ComputePolyStatistics(const PolyState& state, int32_t m);
