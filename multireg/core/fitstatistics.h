// Goodness of fit of the multiple regression: a result value beside the two
// report files, which it leaves unchanged.
#pragma once

#include "leastsquares.h"
#include "multireg/core/multistate.h"

using MultiFitStatistics = FitGoodness;

// The statistics of the fit that FitMultiple left in state.Coefficients, for
// the InputCount inputs of state.WorkMatrix, state.OutputColumn and the
// determinations 1 .. RowCount; the coefficient errors of a0 .. ap in order.
// Throws nothing for any data the fit accepted.
MultiFitStatistics ComputeMultiStatistics(const MultiState& state);
