// The statistics of the multiple regression: a result value beside the two
// report files, which it leaves unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "leastsquares.h"
#include "multireg/core/multistate.h"

using MultiFitStatistics = FitGoodness;

// The statistics of the fit that FitMultiple left in state.Coefficients, for
// the InputCount inputs of state.WorkMatrix, state.OutputColumn and the
// determinations 1 .. RowCount; the coefficients a0 .. ap in order.
// Throws nothing for any data the fit accepted.
MultiFitStatistics ComputeMultiStatistics(const MultiState& state);

// The table parameter of each selected input, inputs 1 .. InputCount.
std::vector<int32_t> InputParameters(const MultiState& state);

// The inputs as the statistics name them: "x1 (parametrul 3)", ...
std::vector<std::string> InputNames(const std::vector<int32_t>& parameters);
