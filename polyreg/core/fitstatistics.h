// Goodness of fit of the reported polynomial: a result value beside the
// report, which it leaves unchanged.
#pragma once

#include <cstdint>

#include "leastsquares.h"
#include "polyreg/core/polystate.h"

// The coefficient errors are of a0 .. ag, in that order.
struct PolyFitStatistics : FitGoodness {
  int32_t Degree = 0;  // g, the degree of the report
};

// The statistics of the degree FitPolynomial(state, m, ...) reported, for its
// coefficients (row g of state.CoefTable) and the points 1 .. PointCount.
// Throws nothing for any data the fit accepted.
PolyFitStatistics ComputePolyStatistics(const PolyState& state, int32_t m);
