// The statistics of the polynomial fits: result values beside the report,
// which they leave unchanged.
#pragma once

#include <cstdint>

#include "leastsquares.h"
#include "polyreg/core/polystate.h"

struct PolyFitStatistics : FitGoodness {
  int32_t Degree = 0;  // the k of the fit described
};

// The statistics of the degree-k fit that FitPolynomial left in row k of
// state.CoefTable, for the points 1 .. PointCount, k = 1 .. 5. Throws
// nothing for any data the fit accepted.
PolyFitStatistics ComputeDegreeStatistics(const PolyState& state, int32_t k);

// Those of the degree that FitPolynomial(state, m, ...) reported.
PolyFitStatistics ComputePolyStatistics(const PolyState& state, int32_t m);
